# Every third-party library of the project, found once. Modules link the imported targets below.

find_package(Qt6 6.4 REQUIRED COMPONENTS Core DBus Gui Quick QuickControls2 Network Multimedia Svg
             PrintSupport Test QuickTest LinguistTools)
find_package(QCoro6 REQUIRED COMPONENTS Core Network)
find_package(Qt6Keychain REQUIRED)
find_package(OpenCV 4 REQUIRED COMPONENTS core imgproc dnn objdetect photo xphoto imgcodecs)
find_package(dlib REQUIRED)
find_package(TBB REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(simdjson REQUIRED)
find_package(tl-expected REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(ZLIB REQUIRED)
find_package(Threads REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(LIBRAW REQUIRED IMPORTED_TARGET libraw_r)
pkg_check_modules(EXIV2 REQUIRED IMPORTED_TARGET exiv2)
pkg_check_modules(LCMS2 REQUIRED IMPORTED_TARGET lcms2)
pkg_check_modules(LIBHEIF REQUIRED IMPORTED_TARGET libheif)
pkg_check_modules(LIBDE265 REQUIRED IMPORTED_TARGET libde265)
pkg_check_modules(TURBOJPEG REQUIRED IMPORTED_TARGET libturbojpeg)
# The same library's own interface, for encoding a picture in parts as it is made.
pkg_check_modules(LIBJPEG REQUIRED IMPORTED_TARGET libjpeg)
pkg_check_modules(LIBPNG REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(LIBTIFF REQUIRED IMPORTED_TARGET libtiff-4)
pkg_check_modules(LIBUSB REQUIRED IMPORTED_TARGET libusb-1.0)
pkg_check_modules(QRENCODE REQUIRED IMPORTED_TARGET libqrencode)
# The desktop settings store (GSettings), read for the interface's motion preference.
pkg_check_modules(GIO REQUIRED IMPORTED_TARGET gio-2.0)
pkg_check_modules(FFMPEG REQUIRED IMPORTED_TARGET libavformat libavcodec libswscale libavutil)

# libcurl: the camera's HTTP client (bounded heads and bodies from a peer on the network).
pkg_check_modules(LIBCURL REQUIRED IMPORTED_TARGET libcurl)

# cpp-httplib; only the local test service and the simulated cameras use it. Debian builds it as a library whose class
# layout depends on its feature flags, so it is linked through pkg-config, which carries them.
find_path(HTTPLIB_INCLUDE_DIR httplib.h REQUIRED)
pkg_check_modules(CPPHTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
