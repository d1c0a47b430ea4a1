// Every control of the view kit, compact on the left and roomy on the right.
Rectangle {
    id: gallery
    color: Theme.window

    component KitColumn: Column {
        id: kit
        property string heading
        property real sliderValue: 25
        property real temperature: 5500
        property real strength: 0.35
        property string mode: "auto"
        property string size: "m"
        width: 480
        spacing: 12

        Text { text: kit.heading; color: Theme.tertiary; font.family: Theme.fontFamily; font.pixelSize: 11; font.weight: Font.DemiBold }
        Row {
            spacing: 4
            Repeater {
                model: [Theme.window, Theme.canvas, Theme.panel, Theme.panelRaised, Theme.section, Theme.accent,
                        Theme.accent2, Theme.accentSoft, Theme.success, Theme.warning, Theme.danger, Theme.text,
                        Theme.secondary, Theme.tertiary]
                Rectangle { width: 28; height: 18; radius: 3; color: modelData; border.color: Theme.stroke }
            }
        }
        InspectorSection {
            width: kit.width
            title: "Ánh sáng"
            systemImage: "sun.max"
            reset: SectionReset { changed: true; targetCount: 1 }
            ProSlider {
                width: parent.width
                title: "Phơi sáng"
                from: -100; to: 100; value: kit.sliderValue
                onEdited: (v) => kit.sliderValue = v
            }
            ProSlider {
                width: parent.width
                title: "Nhiệt độ màu"
                from: 2000; to: 10000; step: 50; defaultValue: 5500; value: kit.temperature
                track: Theme.temperatureTrack
                format: (v) => v.toFixed(0) + " K"
                onEdited: (v) => kit.temperature = v
            }
            StrengthSlider {
                width: parent.width
                title: "Độ mạnh"
                value: kit.strength; defaultValue: 1
                onEdited: (v) => kit.strength = v
            }
        }
        InspectorSection {
            width: kit.width
            title: "Màu sắc"
            expanded: false
            reset: SectionReset { changed: false; targetCount: 3 }
            trailing: Component { KeyCap { key: "Alt+C" } }
        }
        Row {
            spacing: 8
            SegmentedPills {
                selection: kit.mode
                options: [{ value: "auto", title: "Tự động", icon: "wand.and.stars" },
                          { value: "manual", title: "Thủ công" }, { value: "off", title: "Tắt" }]
                onPicked: (v) => kit.mode = v
            }
            SegmentedPills {
                width: 150
                fill: true
                selection: kit.size
                options: [{ value: "s", title: "S" }, { value: "m", title: "M" }, { value: "l", title: "L" }]
                onPicked: (v) => kit.size = v
            }
        }
        Row {
            spacing: 8
            PillButton { text: "Hủy" }
            PillButton { text: "Xuất ảnh"; prominent: true; symbol: "square.and.arrow.up" }
            PillButton { text: "Xóa"; destructive: true; symbol: "trash" }
            PillButton { text: "Không dùng được"; enabled: false }
        }
        PillButton { width: kit.width; fill: true; prominent: true; text: "Tạo dự án mới" }
        Row {
            spacing: 6
            IconButton { systemImage: "magnifyingglass"; help: "Tìm kiếm" }
            IconButton { systemImage: "slider.horizontal.3"; active: true }
            IconButton { systemImage: "trash"; Environment.touchIcons: true }
            ShortcutsButton {}
            AppMenuButton {
                sections: () => [[MenuActions.entry({ title: "Mở", icon: "folder" })]]
                label: Component { PillButton { text: "Thêm"; symbol: "ellipsis" } }
            }
            KeyCap { key: "Ctrl+Shift+S"; anchors.verticalCenter: parent.verticalCenter }
            KeyCap { key: "Space"; anchors.verticalCenter: parent.verticalCenter }
            VelmoraLogo { size: 40 }
            PickBadge { size: 20; anchors.verticalCenter: parent.verticalCenter }
            Checkerboard { width: 60; height: 40 }
            Item {
                width: 70; height: 26
                HoverHighlight { cornerRadius: 6 }
                Text { anchors.centerIn: parent; text: "Rê chuột"; color: Theme.secondary; font.family: Theme.fontFamily; font.pixelSize: 11 }
            }
        }
        AdvancedCard {
            width: kit.width
            AdvancedGroup {
                width: parent.width
                title: "Nâng cao"
                summary: "Chất lượng 90 · sRGB · giữ siêu dữ liệu"
                defaultsKey: "gallery.advanced"
            }
        }
        Rectangle {
            width: kit.width; height: 220; radius: 8; color: Theme.canvas
            EmptyStateView {
                anchors.fill: parent
                systemImage: "photo.on.rectangle"
                title: "Chưa có ảnh nào"
                message: "Kéo ảnh vào đây hoặc nhập từ thẻ nhớ để bắt đầu."
                PillButton { text: "Nhập ảnh"; prominent: true }
            }
        }
    }

    Row {
        x: 24; y: 20
        spacing: 32
        KitColumn { heading: "COMPACT" }
        KitColumn { heading: "ROOMY"; Environment.roomy: true }
    }
}
