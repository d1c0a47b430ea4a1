import QtQuick
import Velmora.Kit

// The square logo: the branding artwork when the application ships it, else the gradient square.
// Painted on a canvas so the rounded clip also works under the software renderer.
Canvas {
    id: root
    property real size: 40
    readonly property real cornerRadius: 0.225 * size
    readonly property url artwork: Branding.logoSource

    implicitWidth: size
    implicitHeight: size
    Accessible.role: Accessible.Graphic
    Accessible.name: "Velmora"

    Component.onCompleted: if (String(artwork) !== "") loadImage(artwork)
    onImageLoaded: requestPaint()
    onSizeChanged: requestPaint()
    onPaint: {
        const ctx = getContext("2d");
        ctx.reset();
        ctx.beginPath();
        ctx.roundedRect(0, 0, width, height, cornerRadius, cornerRadius);
        ctx.clip();
        if (String(artwork) !== "" && isImageLoaded(artwork)) {
            ctx.drawImage(artwork, 0, 0, width, height);
            return;
        }
        const gradient = ctx.createLinearGradient(0, 0, width, height);
        gradient.addColorStop(0, Qt.rgba(0.976, 0.545, 0.451, 1));
        gradient.addColorStop(1, Qt.rgba(0.541, 0.235, 0.757, 1));
        ctx.fillStyle = gradient;
        ctx.fillRect(0, 0, width, height);
    }
}
