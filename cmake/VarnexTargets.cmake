# Qt's widget headers precompiled once for all libraries and programs: they are most of what a
# source of ours parses, and with line tables only the header loads in a fraction of the time it
# takes to read (a source compiles in about half the time). GCC takes a precompiled header only
# where every macro defined when it was made is defined alike, so it is made by a target of its own
# that carries only what every user has (Qt's core, gui and widgets macros), not by one library
# with its export macro; one header of 300 MB instead of one per library.
function(varnex_qt_pch target)
  if(NOT TARGET varnex_qt_pch)
    set(carrier ${CMAKE_BINARY_DIR}/varnex_qt_pch.cpp)
    file(CONFIGURE OUTPUT ${carrier} CONTENT "// Carrier of the shared precompiled header.\n")
    add_library(varnex_qt_pch OBJECT ${carrier})
    set_target_properties(varnex_qt_pch PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    target_link_libraries(varnex_qt_pch PRIVATE Qt6::Widgets)
    target_precompile_headers(varnex_qt_pch PRIVATE $<$<COMPILE_LANGUAGE:CXX>:<QtWidgets>>)
  endif()
  target_precompile_headers(${target} REUSE_FROM varnex_qt_pch)
  # The header's macros and include paths come with the widgets module.
  target_link_libraries(${target} PRIVATE Qt6::Widgets)
endfunction()

# varnex_library(NAME <shared lib> DIR <folder> [EXPORT_MACRO_PREFIX <P>] LIBS ...)
# Builds the folder's sources once as an object library, then
#   <NAME>          the shared library (hidden visibility, only <P>_EXPORT symbols exported)
#   <name>_static   a static archive of the same objects, through which tests reach the internals.
function(varnex_library)
  cmake_parse_arguments(A "" "NAME;DIR;PREFIX" "LIBS;EXTRA_SOURCES" ${ARGN})
  string(TOLOWER ${A_NAME} lower)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
       ${A_DIR}/*.cpp ${A_DIR}/*.h ${A_DIR}/*.ui ${A_DIR}/*.qrc)
  add_library(${lower}_obj OBJECT ${srcs} ${A_EXTRA_SOURCES})
  varnex_qt_pch(${lower}_obj)
  target_compile_definitions(${lower}_obj PRIVATE ${A_PREFIX}_BUILDING)
  target_include_directories(${lower}_obj PUBLIC ${A_DIR})
  target_link_libraries(${lower}_obj PUBLIC ${A_LIBS})
  add_library(${A_NAME} SHARED $<TARGET_OBJECTS:${lower}_obj>)
  target_link_libraries(${A_NAME} PUBLIC ${A_LIBS})
  target_include_directories(${A_NAME} PUBLIC ${A_DIR})
  add_library(${lower}_static STATIC $<TARGET_OBJECTS:${lower}_obj>)
  target_link_libraries(${lower}_static PUBLIC ${A_LIBS})
  target_include_directories(${lower}_static PUBLIC ${A_DIR})
endfunction()

# Headers precompiled once for all test programs.
set(VARNEX_TEST_PCH
  <QObject> <QString> <QStringList> <QList> <QMap> <QHash> <QVariant> <QDebug> <QFile>
  <QPointF> <QRectF> <QPolygonF> <QTransform> <QPainterPath> <QPainter> <QColor> <QImage>
  <QGraphicsItem> <QGraphicsScene> <QGraphicsView> <QGraphicsSceneMouseEvent>
  <QStyleOptionGraphicsItem> <QXmlStreamReader> <QXmlStreamWriter>
  <QJsonObject> <QJsonArray> <QJsonDocument>)
