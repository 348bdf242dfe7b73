# Small helpers shared by every folder's CMakeLists.txt.

# Adds a subsystem folder when it has a CMakeLists.txt (folders arrive one issue at a time).
function(trul_add_subdir dir)
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
    add_subdirectory(${dir})
  endif()
endfunction()

# Marks a shipped program or library: installed into out/win32 or out/win64 and its import table checked.
# Extra arguments name the outside DLLs it may import besides Windows' own.
function(trul_deliverable target)
  install(TARGETS ${target} RUNTIME DESTINATION ${TRUL_OUT_DIR} LIBRARY DESTINATION ${TRUL_OUT_DIR})
  trul_check_imports(${target} ${ARGN})
endfunction()

# A test (run on the build machine, in every Windows tree) that reads the import table with objdump -p and
# fails on any DLL that is neither a Windows system DLL nor one of the allowed outside libraries.
function(trul_check_imports target)
  if(NOT TRUL_WINDOWS)
    return()
  endif()
  add_test(NAME imports.${target}
    COMMAND ${CMAKE_SOURCE_DIR}/cmake/check-imports.sh ${TRUL_OBJDUMP} $<TARGET_FILE:${target}> ${ARGN})
endfunction()
