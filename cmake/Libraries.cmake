# Each folder of src/ is one static library, compiled as one unit on one shared precompiled header.

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/precompiled.cpp CONTENT "// Gives the precompiled header a target.\n")
add_library(zor_common INTERFACE)
target_link_libraries(zor_common INTERFACE Qt6::Quick Boost::headers)
target_include_directories(zor_common INTERFACE ${CMAKE_SOURCE_DIR}/src)

set(ZOR_PRECOMPILED
    <algorithm> <chrono> <coroutine> <functional> <map> <memory> <optional> <vector>
    <boost/describe.hpp> <boost/mp11.hpp>
    <QColor> <QDir> <QEasingCurve> <QFile> <QImage> <QJsonArray> <QJsonDocument> <QJsonObject> <QLoggingCategory>
    <QPointer> <QQmlComponent> <QQmlEngine> <QQuickItem> <QQuickWindow> <QRegularExpression> <QtQml/qqml.h>)
add_library(zor_precompiled STATIC ${CMAKE_BINARY_DIR}/precompiled.cpp)
target_link_libraries(zor_precompiled PRIVATE zor_common)
target_precompile_headers(zor_precompiled PRIVATE ${ZOR_PRECOMPILED})

# zor_library(<folder> [QML <module>] [USES <library>...] [PRIVATE <library>...])
# Makes zor_<folder> of every source below the folder. With QML, its layouts and QML_ELEMENT classes form a module.
function(zor_library folder)
    cmake_parse_arguments(arg "" "QML" "USES;PRIVATE" ${ARGN})
    string(MAKE_C_IDENTIFIER zor_${folder} target)
    set(root ${CMAKE_SOURCE_DIR}/src/${folder})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${root}/*.cpp ${root}/*.h)
    file(GLOB_RECURSE layouts CONFIGURE_DEPENDS ${root}/*.qml)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

    add_library(${target} STATIC ${sources} ${CMAKE_BINARY_DIR}/precompiled.cpp)
    target_link_libraries(${target} PUBLIC zor_common ${arg_USES} PRIVATE ${arg_PRIVATE})
    target_precompile_headers(${target} REUSE_FROM zor_precompiled)
    set_target_properties(${target} PROPERTIES AUTOMOC ON UNITY_BUILD ON UNITY_BUILD_MODE GROUP
        AUTOMOC_MOC_OPTIONS --no-notes OPTIMIZE_DEPENDENCIES ON)
    # By itself, moc would not notice a header that is new to the folder.
    if(NOT sources STREQUAL "${ZOR_SOURCES_${target}}")
        set(ZOR_SOURCES_${target} "${sources}" CACHE INTERNAL "")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    endif()
    foreach(source ${sources})
        cmake_path(GET source PARENT_PATH directory)
        cmake_path(GET directory FILENAME group)
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
        # The generated type registration includes headers by their bare names.
        target_include_directories(${target} PRIVATE ${directory})
    endforeach()
    if(NOT arg_QML)
        return()
    endif()

    foreach(layout ${layouts})
        cmake_path(GET layout FILENAME name)
        set_source_files_properties(${layout} PROPERTIES QT_RESOURCE_ALIAS ${name})
        if(name STREQUAL "Theme.qml")
            set_source_files_properties(${layout} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
        endif()
    endforeach()
    if(CMAKE_BUILD_TYPE STREQUAL "Release")
        # Byte code is compiled ahead of time; bindings are too small here to gain from being turned into C++.
        set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    else()
        set(cachegen NO_CACHEGEN)
    endif()
    get_property(earlier_modules GLOBAL PROPERTY ZOR_QML_MODULES)
    list(FILTER earlier_modules INCLUDE REGEX "^Zor\\.(Platform|Ui|Lesson|Games\\.Frame)$")
    string(REPLACE "." "/" module_path ${arg_QML})
    qt_add_qml_module(${target} URI ${arg_QML} VERSION 1.0 RESOURCE_PREFIX / NO_LINT ${cachegen}
        OUTPUT_DIRECTORY ${QT_QML_OUTPUT_DIRECTORY}/${module_path}
        DEPENDENCIES QtQuick ${earlier_modules} QML_FILES ${layouts})
    target_precompile_headers(${target}plugin REUSE_FROM zor_precompiled)
    target_link_libraries(${target}plugin PRIVATE zor_common)
    set_property(GLOBAL APPEND PROPERTY ZOR_QML_MODULES ${arg_QML})
    set_property(GLOBAL APPEND PROPERTY ZOR_QML_PLUGINS ${target}plugin)
endfunction()
