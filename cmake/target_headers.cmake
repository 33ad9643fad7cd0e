# Header boundaries: a target sees the public headers of what it links, its own headers, and
# nothing else of this repository. There is no include path to the source tree; instead each
# target lists its headers and they are staged as symbolic links under the build folder:
#
#   <build>/include/<target>/<folder>/<name>.h          PUBLIC: the target and whatever links it
#   <build>/include_private/<target>/<folder>/<name>.h  PRIVATE: the target's own sources only
#
# <folder> is the header's folder in the repository, so every include keeps its full form
# ("platform/printer.h") and a compiler or clang-tidy message names a file that opens the
# original. A header that no list names is on no include path and cannot be included from
# another folder; check_every_header_listed() turns it into a configuration error as well.
#
# target_headers(<target> [PUBLIC <header>...] [PRIVATE <header>...])
#   Headers are given relative to the calling folder and lie in it. A header is PUBLIC for at
#   most one target; a PRIVATE header may be shared by several programs of the folder (a test
#   helper used by a test and its golden-picture tool, the fuzz targets' common check). An INTERFACE library has PUBLIC headers only. Call it once
#   per target.

# _stage_link(<source> <link>): <link> points to <source>; an unchanged link is left as it is, so
# a new configuration never takes a header away from a build or a check that is running.
function(_stage_link source link)
  if(IS_SYMLINK ${link})
    file(READ_SYMLINK ${link} points_to)
    if(points_to STREQUAL source)
      return()
    endif()
  endif()
  get_filename_component(link_folder ${link} DIRECTORY)
  file(MAKE_DIRECTORY ${link_folder})
  file(REMOVE ${link})
  file(CREATE_LINK ${source} ${link} SYMBOLIC)
endfunction()

function(_stage_headers target visibility root out_folder)
  set(folder ${CMAKE_BINARY_DIR}/${root}/${target})
  set(links)
  foreach(header IN LISTS ARGN)
    get_filename_component(source ${header} ABSOLUTE)
    if(NOT EXISTS ${source})
      message(FATAL_ERROR "target_headers(${target}): ${header} does not exist")
    endif()
    file(RELATIVE_PATH from_here ${CMAKE_CURRENT_SOURCE_DIR} ${source})
    if(from_here MATCHES "^\\.\\./")
      message(FATAL_ERROR "target_headers(${target}): ${header} lies outside this folder; a"
                          " target lists the headers of its own folder")
    endif()
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${source})
    _stage_link(${source} ${folder}/${relative})
    list(APPEND links ${folder}/${relative})

    get_property(public_owner GLOBAL PROPERTY _public_header_owner:${source})
    get_property(listed GLOBAL PROPERTY _listed_headers)
    if(public_owner OR (visibility STREQUAL "PUBLIC" AND source IN_LIST listed))
      message(FATAL_ERROR "target_headers(${target}): ${relative} is listed already"
                          " ${public_owner}; a public header belongs to one target alone")
    endif()
    if(visibility STREQUAL "PUBLIC")
      set_property(GLOBAL PROPERTY _public_header_owner:${source} "by ${target}")
    endif()
    set_property(GLOBAL APPEND PROPERTY _listed_headers ${source})
  endforeach()
  # Links of headers taken off the list since the last configuration go.
  file(GLOB_RECURSE staged LIST_DIRECTORIES false ${folder}/*)
  foreach(link IN LISTS staged)
    if(NOT link IN_LIST links)
      file(REMOVE ${link})
    endif()
  endforeach()
  set(${out_folder} ${folder} PARENT_SCOPE)
endfunction()

function(target_headers target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PUBLIC;PRIVATE")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "target_headers(${target}): PUBLIC or PRIVATE expected before"
                        " ${arg_UNPARSED_ARGUMENTS}")
  endif()
  get_target_property(staged ${target} _headers_staged)
  if(staged)
    message(FATAL_ERROR "target_headers(${target}) is called twice")
  endif()
  set_target_properties(${target} PROPERTIES _headers_staged TRUE)

  get_target_property(type ${target} TYPE)
  if(arg_PUBLIC)
    _stage_headers(${target} PUBLIC include folder ${arg_PUBLIC})
    if(type STREQUAL "INTERFACE_LIBRARY")
      target_include_directories(${target} INTERFACE ${folder})
    else()
      target_include_directories(${target} PUBLIC ${folder})
    endif()
  endif()
  if(arg_PRIVATE)
    if(type STREQUAL "INTERFACE_LIBRARY")
      message(FATAL_ERROR "target_headers(${target}): an INTERFACE library has no PRIVATE headers")
    endif()
    _stage_headers(${target} PRIVATE include_private folder ${arg_PRIVATE})
    target_include_directories(${target} PRIVATE ${folder})
  endif()
endfunction()

# headers_left_out(<header>...): the headers of a target that this configuration does not build
# (its tools were not found, or an option is off). They count as listed and are staged nowhere.
function(headers_left_out)
  foreach(header IN LISTS ARGN)
    get_filename_component(source ${header} ABSOLUTE)
    set_property(GLOBAL APPEND PROPERTY _listed_headers ${source})
  endforeach()
endfunction()

# check_every_header_listed(<folder>): every header in <folder> and the folders it adds is named
# by some target_headers() call. The folders are globbed again at every build, so a header added
# without a list entry stops the next build with its name.
function(check_every_header_listed directory)
  get_property(listed GLOBAL PROPERTY _listed_headers)
  file(GLOB headers CONFIGURE_DEPENDS ${directory}/*.h)
  foreach(header IN LISTS headers)
    if(NOT header IN_LIST listed)
      file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${header})
      message(SEND_ERROR "${relative} is in no target's header list: add it to the"
                         " target_headers() of the target it belongs to")
    endif()
  endforeach()
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    check_every_header_listed(${subdirectory})
  endforeach()
endfunction()
