# Cross-compiles for 64-bit Windows with MinGW-w64 (the posix-threads variant,
# which GoogleTest's std::thread use needs). The programs run under wine64.
# Set QV_QT_MINGW to a Qt built by scripts/build-qt-mingw to build the window,
# QV_MINGW_LIBS to the libraries of scripts/build-mingw-libs to read workbooks.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)

if(QV_MINGW_LIBS)
  # minizip, expat and libxlsxwriter built by scripts/build-mingw-libs, found
  # through their pkg-config files (never the build machine's).
  list(PREPEND CMAKE_FIND_ROOT_PATH "${QV_MINGW_LIBS}")
  set(ENV{PKG_CONFIG_LIBDIR} "${QV_MINGW_LIBS}/lib/pkgconfig")
  set(ENV{PKG_CONFIG_PATH} "")
endif()

if(QV_QT_MINGW)
  # The window's build: Qt cross-built by scripts/build-qt-mingw into
  # QV_QT_MINGW, with the build machine's Qt 6 as the host tools (moc, rcc,
  # uic). Qt's DLLs use the GCC runtime DLLs, so the programs use them too
  # (one C++ runtime per process); they are copied next to the programs.
  list(PREPEND CMAKE_FIND_ROOT_PATH "${QV_QT_MINGW}")
  list(PREPEND CMAKE_PREFIX_PATH "${QV_QT_MINGW}")
  set(QT_HOST_PATH /usr CACHE PATH "Host Qt for the build tools")
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "CMake packages of the host Qt")
else()
  # The GCC runtime DLLs are linked in, so each .exe runs without copying them
  # next to it or onto wine's search path.
  set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
endif()

# Test programs run under wine64 when CMake or CTest start them.
find_program(QV_WINE64 NAMES wine64 PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(QV_WINE64)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${QV_WINE64})
endif()
