# ship_program(<program> <data files...>): the program is installed, and its data files (help
# pages, printable help) are copied beside it in the build (DATA_OUTPUT_DIR) and installed in the
# data folder (DATA_INSTALL_DIR).
#
# Each copy is a build rule of its own that depends on its file, so an edit to a help file alone
# is copied at the next build, whether or not the program relinks. Building the program builds
# its copies too.
function(ship_program target)
  install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  set(copies)
  foreach(file IN LISTS ARGN)
    get_filename_component(source ${file} ABSOLUTE)
    get_filename_component(name ${file} NAME)
    set(copy ${DATA_OUTPUT_DIR}/${name})
    add_custom_command(OUTPUT ${copy}
      COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
      DEPENDS ${source}
      COMMENT "Copying ${name} beside ${target}"
      VERBATIM)
    list(APPEND copies ${copy})
    install(FILES ${source} DESTINATION ${DATA_INSTALL_DIR})
  endforeach()
  add_custom_target(${target}_data_files ALL DEPENDS ${copies})
  add_dependencies(${target} ${target}_data_files)
endfunction()
