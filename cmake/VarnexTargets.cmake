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

# Unity build of a library's sources: batches of a few neighbouring files (one folder, mostly)
# compiled as one source, so that the headers, Qt's templates and their line tables are made once
# per batch instead of once per file. Macros a source defines for itself end with it.
option(VARNEX_UNITY "Compile the libraries' sources in batches (unity build)" ON)
set(VARNEX_UNITY_BATCH_SIZE 8 CACHE STRING "Sources per batch of a unity build")
# Names many sources keep for themselves in an anonymous namespace (log source, style sheet) are
# renamed per source within a batch (never named in a header).
set(VARNEX_UNITY_OWN_NAMES kSource kLog kStyle)
function(varnex_unity target)
  if(NOT VARNEX_UNITY)
    return()
  endif()
  get_target_property(srcs ${target} SOURCES)
  set(undefs)
  foreach(src ${srcs})
    if(src MATCHES "\\.cpp$")
      if(NOT IS_ABSOLUTE ${src})
        set(src ${CMAKE_CURRENT_SOURCE_DIR}/${src})
      endif()
      file(STRINGS ${src} defines REGEX "^[ \t]*#[ \t]*define[ \t]+[A-Za-z_]")
      foreach(line ${defines})
        string(REGEX REPLACE "^[ \t]*#[ \t]*define[ \t]+([A-Za-z_][A-Za-z0-9_]*).*" "\\1" name "${line}")
        list(APPEND undefs ${name})
      endforeach()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES undefs)
  list(SORT undefs)
  set(before "#define VARNEX_UNITY_PASTE(name, id) name##_##id\n#define VARNEX_UNITY_NAME(name, id) VARNEX_UNITY_PASTE(name, id)\n")
  set(after)
  foreach(name ${VARNEX_UNITY_OWN_NAMES})
    string(APPEND before "#define ${name} VARNEX_UNITY_NAME(${name}, VARNEX_UNITY_ID)\n")
  endforeach()
  foreach(name ${VARNEX_UNITY_OWN_NAMES} ${undefs})
    string(APPEND after "#undef ${name}\n")
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${VARNEX_UNITY_BATCH_SIZE}
                        UNITY_BUILD_UNIQUE_ID VARNEX_UNITY_ID
                        UNITY_BUILD_CODE_BEFORE_INCLUDE "${before}" UNITY_BUILD_CODE_AFTER_INCLUDE "${after}")
  # GCC warns of a class whose member's type is file-local when the class is not in the main file:
  # in a batch no source is, so the warning would name every such class of a source.
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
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
  varnex_unity(${lower}_obj)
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
