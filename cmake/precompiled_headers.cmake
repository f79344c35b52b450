# Precompiled headers for the targets with many sources: the library headers nearly every source of
# such a target includes are parsed once per target instead of once per source. Qt's, GoogleTest's and
# nlohmann-json's headers are most of what a source costs to parse. Off when cross-compiling: the
# command-line build for another system is small, and its compiler is not the one these are tried with.
set(VELTRANO_PCH_DEFAULT ON)
if(CMAKE_CROSSCOMPILING)
    set(VELTRANO_PCH_DEFAULT OFF)
endif()
option(VELTRANO_PCH "Precompile the library headers of the large targets" ${VELTRANO_PCH_DEFAULT})

set(VELTRANO_PCH_STD <algorithm> <cmath> <functional> <map> <memory> <optional> <string> <string_view>
                     <utility> <vector>)
set(VELTRANO_PCH_JSON ${VELTRANO_PCH_STD} <nlohmann/json.hpp>)
set(VELTRANO_PCH_QT ${VELTRANO_PCH_STD} <QApplication> <QEvent> <QGridLayout> <QHBoxLayout> <QKeyEvent>
                    <QLabel> <QLineEdit> <QPainter> <QPointer> <QPushButton> <QScrollArea> <QScrollBar>
                    <QString> <QToolButton> <QVBoxLayout> <QWidget>)
set(VELTRANO_PCH_GTEST ${VELTRANO_PCH_JSON} <gmock/gmock.h> <gtest/gtest.h>)

# veltrano_pch(target header...): precompiles the given headers for the target's sources.
# veltrano_pch(target REUSE_FROM other): uses another target's, compiled with the same flags.
function(veltrano_pch target)
    if(NOT VELTRANO_PCH)
        return()
    endif()
    if(ARGV1 STREQUAL "REUSE_FROM")
        target_precompile_headers(${target} REUSE_FROM ${ARGV2})
    else()
        target_precompile_headers(${target} PRIVATE ${ARGN})
    endif()
endfunction()
