/*
 * Starts the built executable as a child process with a controlled environment and gathers its
 * exit code and output. A caller makes the environment first, passes it to the run, then reads the
 * outcome. The noise JPEGs are written separately, as input for such runs.
 */
#include "ProgramRun.h"

#include <gtest/gtest.h>

#include <QProcess>

#include <exiv2/exiv2.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

namespace velmora::test {

QProcessEnvironment programEnvironment(const std::filesystem::path& catalog, bool offscreen) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "VELMORA_CATALOG", "VELMORA_API"})
        environment.remove(name);
    if (!catalog.empty()) environment.insert("VELMORA_CATALOG", QString::fromStdString(catalog.string()));
    if (offscreen) environment.insert("QT_QPA_PLATFORM", "offscreen");
    return environment;
}

ProgramOutcome runProgram(const QStringList& arguments, const QProcessEnvironment& environment, int boundSeconds) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(VELMORA_EXECUTABLE, arguments);
    ProgramOutcome outcome;
    if (!process.waitForFinished(boundSeconds * 1000)) {
        outcome.timedOut = true;
        // The second wait lets the killed process end, so that what it printed before the kill can
        // still be read below.
        process.kill();
        process.waitForFinished(10'000);
    }
    outcome.exitCode = !outcome.timedOut && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    outcome.out = process.readAllStandardOutput().toStdString();
    outcome.err = process.readAllStandardError().toStdString();
    return outcome;
}

void writeNoisePhoto(const std::filesystem::path& file, int width, int height, double amplitude, double sigma, int seed,
                     const std::string& date) {
    cv::Mat noise(height, width, CV_32FC1);
    // cv::RNG replaces a zero state with its own default, so the 1 added gives seed 0 a state of
    // its own.
    cv::RNG random(std::uint64_t(seed) + 1);
    random.fill(noise, cv::RNG::UNIFORM, -1.0, 1.0);
    if (sigma > 0) cv::GaussianBlur(noise, noise, {0, 0}, sigma);
    cv::Mat grey;
    // Maps -1…1 to grey levels around 128: amplitude 40 gives 88 to 168. Blurring averages
    // neighbours, so a larger sigma leaves a narrower spread than the amplitude.
    noise.convertTo(grey, CV_8UC1, amplitude, 128);
    cv::Mat colour;
    cv::cvtColor(grey, colour, cv::COLOR_GRAY2BGR);
    ASSERT_TRUE(cv::imwrite(file.string(), colour, {cv::IMWRITE_JPEG_QUALITY, 98})) << file;
    if (date.empty()) return;
    try {
        auto image = Exiv2::ImageFactory::open(file.string());
        image->readMetadata();
        Exiv2::ExifData& exif = image->exifData();
        exif["Exif.Image.Make"] = "Canon";
        exif["Exif.Image.Model"] = "Canon EOS R5";
        // The text is stored as given, so the caller supplies it in EXIF form, "YYYY:MM:DD
        // HH:MM:SS".
        exif["Exif.Photo.DateTimeOriginal"] = date;
        exif["Exif.Photo.FocalLength"] = Exiv2::URational(85, 1);
        image->writeMetadata();
    } catch (const Exiv2::Error& e) {
        FAIL() << "EXIF of " << file << ": " << e.what();
    }
}

}  // namespace velmora::test
