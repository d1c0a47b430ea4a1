#pragma once

#include "../../app/service/ServiceFixture.h"
#include "QmlHarness.h"
#include "TestEnvironment.h"
#include "TestLibrary.h"
#include "delivery/ClientSelection.h"
#include "delivery/LiveShare.h"
#include "library/Album.h"
#include "library/Library.h"
#include "library/LibraryOptions.h"
#include "library/PhotoCatalog.h"

#include <gtest/gtest.h>

#include <QQmlContext>
#include <QQmlEngine>
#include <QTest>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>

namespace velmora::test {

// The client albums' view of the fixture's upload engine: its token, and none of its passes.
class EngineLink : public UploadEngineLink {
public:
    // The fixture's engine, made in SetUp after this link.
    explicit EngineLink(const std::unique_ptr<LiveShare>& engine) : m_engine(engine) {}
    std::optional<std::string> token() override { return m_engine->token(); }
    std::map<std::string, QDateTime> lastUpload() override { return {}; }
    void indexFaces(const std::string&, bool) override {}
    void makePreviews(const std::string&, bool) override {}
    void forgetPrint(const std::string&) override {}

private:
    const std::unique_ptr<LiveShare>& m_engine;
};

// A signed-in photographer against the local test service: an upload engine of their own, and a
// library holding the shooting session "Tiệc cưới" (no live album yet), reachable from test QML as
// `testLibrary` and `testProject`.
class NimbraPanelFixture : public ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        token = service.createUser("studio@example.test")["token"];
        folder = freshDirectory(testing::UnitTest::GetInstance()->current_test_info()->name());
        setenv("VELMORA_CATALOG", (folder / "catalog.glintcat.json").c_str(), 1);
        engine = std::make_unique<LiveShare>(
            LiveShare::Dependencies{folder / "nimbra-queue.json", folder / "tmp", nullptr, [] {}, {}});
        engine->setTokenOverride(token);
        LibraryOptions options;
        options.liveShare = engine.get();
        options.clientSelection = clientAlbums;
        library = makeTestLibrary(options);
        Album album;
        album.id = project;
        album.name = "Tiệc cưới";
        album.kind = Album::Kind::session((folder / "Tiệc cưới").string());
        library->catalog().setAlbums({album});
    }

    void TearDown() override {
        library.reset();
        engine.reset();
        unsetenv("VELMORA_CATALOG");
    }

    void expose(QmlHarness& ui) const {
        ui.engine().rootContext()->setContextProperty(QStringLiteral("testLibrary"), libraryObject(library.get()));
        ui.engine().rootContext()->setContextProperty(QStringLiteral("testProject"),
                                                      QString::fromStdString(project.string()));
    }

    const Album& album() const;
    static bool eventually(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, 30000); }

    std::string token;
    std::filesystem::path folder;
    std::unique_ptr<LiveShare> engine;
    ClientSelection* clientAlbums = nullptr;  // set before SetUp: the library's client albums
    TestLibrary library;
    Uuid project = Uuid::random();
};

}  // namespace velmora::test
