# qv_precompile(<name> HEADERS ... LINKS ...) makes a precompiled header that many targets share.
function(qv_precompile name)
    cmake_parse_arguments(ARG "" "" "HEADERS;LINKS" ${ARGN})
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE ${ARG_LINKS})
    target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
endfunction()

set(QV_CORE_HEADERS
    <algorithm> <chrono> <deque> <functional> <map> <memory> <optional> <set> <variant> <vector>
    <QDateTime> <QHash> <QList> <QMap> <QObject> <QPointer> <QSet> <QString> <QStringList> <QUrl>)
set(QV_WIDGET_HEADERS ${QV_CORE_HEADERS}
    <QApplication> <QBoxLayout> <QLabel> <QLineEdit> <QMouseEvent> <QPainter> <QPushButton> <QScrollArea>
    <QWidget>)

# qv_add_layer(<folder> <precompiled header> [<library>...]) makes the library qv_<folder>. It stands on
# the layers added before it; including a header of any other fails the build.
function(qv_add_layer folder precompiled)
    set(target qv_${folder})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

    get_property(layers GLOBAL PROPERTY QV_LAYERS)
    list(TRANSFORM layers PREPEND qv_ OUTPUT_VARIABLE beneath)
    list(APPEND layers ${folder})
    set_property(GLOBAL PROPERTY QV_LAYERS ${layers})

    list(JOIN layers "|" allowed)
    set(check ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake)
    add_custom_command(OUTPUT ${folder}.checked DEPENDS ${sources} ${check} VERBATIM
        COMMAND ${CMAKE_COMMAND} -DFOLDER=${CMAKE_CURRENT_SOURCE_DIR}/${folder} -DALLOWED=${allowed} -P ${check}
        COMMAND ${CMAKE_COMMAND} -E touch ${folder}.checked
        COMMENT "Checking what ${folder} includes")

    add_library(${target} STATIC ${sources} ${folder}.checked)
    set_target_properties(${target} PROPERTIES AUTOMOC ON LINKER_LANGUAGE CXX)
    target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${beneath} ${ARGN})
    target_precompile_headers(${target} REUSE_FROM ${precompiled})
endfunction()
