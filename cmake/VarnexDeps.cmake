# Every dependency comes from Debian's packages (scripts/install-deps).
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets OpenGL OpenGLWidgets Svg Network SerialPort
             Concurrent Multimedia Core5Compat Test LinguistTools)
find_package(PkgConfig REQUIRED)
pkg_check_modules(CLIPPER  REQUIRED IMPORTED_TARGET polyclipping)
pkg_check_modules(QRENCODE REQUIRED IMPORTED_TARGET libqrencode)
pkg_check_modules(DXFLIB   REQUIRED IMPORTED_TARGET dxflib)
pkg_check_modules(ZSTD     REQUIRED IMPORTED_TARGET libzstd)
find_package(QuaZip-Qt6 REQUIRED)
find_package(OpenCV REQUIRED COMPONENTS core imgproc imgcodecs calib3d videoio aruco)
find_package(nanoflann REQUIRED)
find_package(assimp REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(ZXing QUIET)
find_path(ZINT_INCLUDE_DIR zint.h REQUIRED)
find_library(ZINT_LIB zint REQUIRED)
add_library(zint::zint UNKNOWN IMPORTED)
set_target_properties(zint::zint PROPERTIES IMPORTED_LOCATION "${ZINT_LIB}"
                      INTERFACE_INCLUDE_DIRECTORIES "${ZINT_INCLUDE_DIR}")
