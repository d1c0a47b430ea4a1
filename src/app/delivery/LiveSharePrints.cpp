// The fingerprints of sent photos per album and photo ("<gallery>/<PHOTO-ID>"), and the file hash.
#include "delivery/LiveShare.h"

#include "util/UserDefaults.h"

#include <QCryptographicHash>
#include <QStringList>

#include <array>
#include <cstdio>
#include <memory>

namespace velmora {
namespace {

constexpr std::size_t kHashedBytes = 1 << 20;

std::string printKey(const std::string& gallery, const Uuid& photo) { return gallery + "/" + photo.string(); }

// The last non-empty "/" part of a key.
std::string lastPart(const std::string& key) {
    const QStringList parts = QString::fromStdString(key).split(u'/', Qt::SkipEmptyParts);
    return parts.isEmpty() ? std::string() : parts.last().toStdString();
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

std::optional<std::string> LiveShare::fingerprint(const std::filesystem::path& file) {
    std::unique_ptr<std::FILE, FileCloser> stream(std::fopen(file.c_str(), "rb"));
    if (!stream) return std::nullopt;
    if (std::fseek(stream.get(), 0, SEEK_END) != 0) return std::nullopt;
    const long size = std::ftell(stream.get());
    if (size < 0) return std::nullopt;
    std::fseek(stream.get(), 0, SEEK_SET);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    std::array<char, 8> length{};
    for (int i = 0; i < 8; ++i) length[std::size_t(i)] = char((std::uint64_t(size) >> (8 * i)) & 0xFF);
    hash.addData(QByteArrayView(length.data(), 8));
    std::vector<char> buffer(std::min<std::size_t>(kHashedBytes, std::size_t(size)));
    const std::size_t read = buffer.empty() ? 0 : std::fread(buffer.data(), 1, buffer.size(), stream.get());
    if (!std::ferror(stream.get()))
        hash.addData(QByteArrayView(buffer.data(), qsizetype(read)));  // else the size alone
    return hash.result().left(16).toHex().toStdString();
}

void LiveShare::rememberPrint(const EditSettings& settings, const std::string& gallery, const Uuid& photo) {
    m_state.prints[printKey(gallery, photo)] = fingerprint(settings);
    Q_EMIT printsChanged();
    save();
}

std::optional<std::string> LiveShare::sentPrint(const std::string& gallery, const Uuid& photo) const {
    const auto found = m_state.prints.find(printKey(gallery, photo));
    if (found == m_state.prints.end()) return std::nullopt;
    return found->second;
}

void LiveShare::noteUnknownPrint(const std::string& gallery, const Uuid& photo) {
    if (!m_state.prints.try_emplace(printKey(gallery, photo), "?").second) return;
    Q_EMIT printsChanged();
    save();
}

void LiveShare::markChanged(const std::vector<Uuid>& photos) {
    std::set<std::string> ids;
    for (const Uuid& photo : photos) ids.insert(photo.string());
    for (auto& [key, value] : m_state.prints)
        if (ids.contains(lastPart(key))) value = "?";
    Q_EMIT printsChanged();
    save();
}

std::vector<LegacyPrint> LiveShare::legacyPrints(
    const std::function<std::optional<EditSettings>(const Uuid&)>& settingsOf) const {
    std::vector<LegacyPrint> prints;
    for (const auto& [key, value] : m_state.prints) {
        if (value.starts_with("2:") || value == "?") continue;
        const auto photo = Uuid::parse(lastPart(key));
        if (!photo) continue;
        if (auto settings = settingsOf(*photo)) prints.push_back({key, value, std::move(*settings)});
    }
    return prints;
}

void LiveShare::applyUpgradedPrints(const std::vector<UpgradedPrint>& upgraded) {
    bool changed = false;
    for (const UpgradedPrint& print : upgraded) {
        // A print sent or marked changed since it was read is newer than its upgrade.
        const auto found = m_state.prints.find(print.key);
        if (found == m_state.prints.end() || found->second != print.stored) continue;
        found->second = print.current;
        changed = true;
    }
    if (!changed) return;
    Q_EMIT printsChanged();
    save();
}

void LiveShare::upgradePrints(const std::function<std::optional<EditSettings>(const Uuid&)>& settingsOf) {
    applyUpgradedPrints(upgradedPrints(legacyPrints(settingsOf)));
}

void LiveShare::upgradePrintsOnce(UserDefaults& defaults,
                                  const std::function<std::optional<EditSettings>(const Uuid&)>& settingsOf) {
    if (defaults.boolean("printsV2")) return;
    upgradePrints(settingsOf);
    defaults.setBoolean("printsV2", true);
}

void LiveShare::forgetPrint(const std::string& key) {
    if (!m_state.prints.erase(key)) return;
    Q_EMIT printsChanged();
    save();
}

}  // namespace velmora
