#pragma once

#include "camera/CameraFinderFactory.h"
#include "kit/CameraFollow.h"
#include "tethering/CameraController.h"

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace velmora::ui {

// The brands of the Wi-Fi brand picker, in its order: the maker's key, its label, and whether it
// is the hub's chosen brand.
class WiFiBrandModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The Wi-Fi camera box lists the brands")

public:
    enum DataRole { KeyRole = Qt::UserRole + 1, LabelRole, CurrentRole };
    explicit WiFiBrandModel(QObject* parent = nullptr);
    void setCurrent(const std::string& key);
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    std::vector<const VendorEntry*> m_makers;
    std::string m_current;
};

// The cameras the finder found: host, and the name shown (the model, else the brand's label).
class FoundCameraModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The Wi-Fi camera box lists the cameras found")

public:
    enum DataRole { HostRole = Qt::UserRole + 1, NameRole };
    explicit FoundCameraModel(QObject* parent = nullptr);
    void set(std::vector<CameraFinder::Found> found, const std::string& brandLabel);
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    std::vector<CameraFinder::Found> m_found;
    std::string m_brandLabel;
};

// The panel that connects a camera over Wi-Fi: a brand, then the Panasonic remote (its own link)
// or PTP/IP through the hub; a finder that scans the network and a typed address. With auto-find
// it scans when shown, unless a link is being made, and connects by itself at most once per
// showing, only when exactly one camera is found.
class WiFiCameraBoxState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velmora::CameraController* camera READ camera WRITE setCamera NOTIFY changed)
    Q_PROPERTY(bool autoFind READ autoFind WRITE setAutoFind NOTIFY changed)
    Q_PROPERTY(velmora::ui::CameraFinderFactory* finders READ finders WRITE setFinders NOTIFY changed)
    Q_PROPERTY(velmora::ui::WiFiBrandModel* brands READ brands CONSTANT)
    Q_PROPERTY(velmora::ui::FoundCameraModel* found READ found CONSTANT)
    Q_PROPERTY(bool lumix READ lumix NOTIFY changed)  // the brand is reached by its own remote
    Q_PROPERTY(QString brandLabel READ brandLabel NOTIFY changed)
    Q_PROPERTY(QString help READ help NOTIFY changed)
    Q_PROPERTY(Link remoteLink READ remoteLink NOTIFY changed)
    Q_PROPERTY(Link ptpipLink READ ptpipLink NOTIFY changed)
    Q_PROPERTY(QString failure READ failure NOTIFY changed)  // of the brand's own link
    Q_PROPERTY(bool remoteConnected READ remoteConnected NOTIFY changed)
    Q_PROPERTY(QString remoteModel READ remoteModel NOTIFY changed)
    Q_PROPERTY(QString remoteBattery READ remoteBattery NOTIFY changed)
    Q_PROPERTY(bool showsPicker READ showsPicker NOTIFY changed)
    Q_PROPERTY(HeaderAction headerAction READ headerAction NOTIFY changed)
    Q_PROPERTY(QString host READ host WRITE setHost NOTIFY changed)
    Q_PROPERTY(bool scanning READ scanning NOTIFY finderChanged)
    Q_PROPERTY(QString finderProblem READ finderProblem NOTIFY finderChanged)
    Q_PROPERTY(bool showsNotFound READ showsNotFound NOTIFY finderChanged)

public:
    enum class Link { Off, Connecting, WaitingApproval, Connected, Failed };
    Q_ENUM(Link)
    enum class HeaderAction { None, Disconnect, CancelRemote, CancelPtpip };
    Q_ENUM(HeaderAction)
    static constexpr std::uint16_t kPtpipPort = 15740;

    // How the box asks the hub for a Wi-Fi link; tests watch the calls.
    using Connect =
        std::function<void(std::optional<std::string> host, std::optional<std::string> brand, std::uint16_t port)>;

    explicit WiFiCameraBoxState(QObject* parent = nullptr);
    ~WiFiCameraBoxState() override;

    CameraController* camera() const { return m_camera; }
    void setCamera(CameraController* camera);
    bool autoFind() const { return m_autoFind; }
    void setAutoFind(bool on);
    CameraFinderFactory* finders() const { return m_finders; }
    void setFinders(CameraFinderFactory* finders);
    void setConnect(Connect connect) { m_connect = std::move(connect); }
    WiFiBrandModel* brands() { return &m_brands; }
    FoundCameraModel* found() { return &m_found; }
    const CameraFinder* finder() const { return m_finder.get(); }

    bool lumix() const;
    QString brandLabel() const;
    QString help() const;
    Link remoteLink() const;
    Link ptpipLink() const;
    QString failure() const;
    bool remoteConnected() const { return m_camera && m_camera->wifi().isConnected(); }
    QString remoteModel() const;
    QString remoteBattery() const;
    bool showsPicker() const;
    HeaderAction headerAction() const;
    QString host() const;
    void setHost(const QString& host);
    bool scanning() const { return m_finder && m_finder->scanning(); }
    QString finderProblem() const;
    bool showsNotFound() const;

    // The box came on screen: it makes its finder and, with auto-find, may scan.
    Q_INVOKABLE void appear();
    Q_INVOKABLE void chooseBrand(const QString& key);
    Q_INVOKABLE void scan();
    // A found camera was picked, or the typed address is to be used.
    Q_INVOKABLE void connectTo(const QString& host);
    Q_INVOKABLE void connectTyped();
    Q_INVOKABLE void runHeaderAction();
    Q_INVOKABLE void capture();

Q_SIGNALS:
    void changed();
    void finderChanged();

private:
    const VendorEntry* brand() const;
    bool linkBusy() const;
    void finderAnnounced();
    void connectHost(const std::string& host);

    CameraFollow m_camera;
    bool m_autoFind = false;
    QPointer<CameraFinderFactory> m_finders;
    Connect m_connect;
    WiFiBrandModel m_brands;
    FoundCameraModel m_found;
    std::unique_ptr<CameraFinder> m_finder;
    std::optional<bool> m_wasScanning;  // none until the box is on screen
    bool m_autoConnected = false;
};

}  // namespace velmora::ui
