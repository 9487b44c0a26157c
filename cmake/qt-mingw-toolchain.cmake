# Toolchain for cross-building Qt itself for 64-bit Windows with MinGW-w64
# (scripts/build-qt-mingw). Unlike the project's own toolchain it links the
# GCC runtime as DLLs, so Qt's DLLs and the programs share one C++ runtime.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)
