# Refuses an include that runs upward between the layers of the tree:
#   platform (the engine) < game/core < game/presentation < the other game folders.
# The engine knows nothing of the game; the core knows nothing of what plays on it.
# Run at build time: cmake -DSOURCE_DIR=<repo> -P cmake/CheckLayers.cmake

set(layer_platform 0)
set(layer_core 1)
set(layer_presentation 2)
foreach(top player interaction enemy creatures puzzles menu)
  set(layer_${top} 3)
endforeach()

# The layer of a path below src/ ("platform/core/Engine.h", "game/enemy/EN_Enemigo.h").
function(layer_of path out)
  if(path MATCHES "^platform/")
    set(${out} 0 PARENT_SCOPE)
  elseif(path MATCHES "^game/([^/]+)/")
    set(folder ${CMAKE_MATCH_1})
    if(DEFINED layer_${folder})
      set(${out} ${layer_${folder}} PARENT_SCOPE)
    else()
      set(${out} "" PARENT_SCOPE)
    endif()
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR}/src ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/src/*.cpp)
set(faults)
foreach(file ${files})
  layer_of(${file} own)
  if(own STREQUAL "")
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/src/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"")
  foreach(line ${includes})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+\"([^\"]+)\".*" "\\1" target "${line}")
    layer_of(${target} theirs)
    if(NOT theirs STREQUAL "" AND theirs GREATER own)
      list(APPEND faults "src/${file} includes \"${target}\", a layer above its own")
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Upward includes:\n  ${text}\n"
    "Layers, lowest first: platform, game/core, game/presentation, the other game folders.")
endif()
