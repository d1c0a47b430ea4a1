#pragma once

#include "LibraryFixture.h"

#include "library/Album.h"
#include "library/Desktop.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace velmora::test {

// A desktop that answers the file chooser from a prepared list and remembers what it was asked.
class FakeDesktop final : public Desktop {
public:
    std::optional<std::vector<std::filesystem::path>> chosen;
    std::vector<FileChoice> asked;
    std::vector<std::filesystem::path> revealed;
    std::optional<std::filesystem::path> chosenFolder;  // the folder chooser's answer
    std::vector<std::pair<bool, std::string>> awake;    // every keep-awake call, with its reason

    void chooseFolder(const std::string&, std::function<void(std::optional<std::filesystem::path>)> done) override {
        done(chosenFolder);
    }
    void keepAwake(bool on, const std::string& reason) override { awake.emplace_back(on, reason); }
    void chooseFilesOrFolders(const FileChoice& choice, std::function<void(Chosen)> done) override {
        asked.push_back(choice);
        done(chosen);
    }
    void reveal(const std::filesystem::path& folder) override { revealed.push_back(folder); }
};

// A library with a fake desktop, and small real photo files written into the test's folder.
class ProjectFixture : public LibraryFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a small JPEG (any other extension: a small DNG) at folder/relative.
    std::filesystem::path writePhoto(const std::string& relative);
    std::filesystem::path projectsRoot() const { return folder / "Projects"; }
    // Imports run on the import worker; waits until each has ended.
    void settleImport();
    const Album& albumNamed(const std::string& name) const;
    // The file names of the album's photos, in member order.
    std::vector<std::string> memberNames(const Album& album) const;
    // While it lives, the library makes dated projects on its own (it makes none while a catalog
    // is given); the catalog override is back before any save runs.
    class DatedProjects {
    public:
        DatedProjects();
        ~DatedProjects();

    private:
        std::string m_catalog;
    };

    std::shared_ptr<FakeDesktop> desktop = std::make_shared<FakeDesktop>();
};

}  // namespace velmora::test
