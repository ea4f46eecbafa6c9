# Include roots that expose chosen source folders only.
#
# lanewar_include_root(TARGET AREA...): gives TARGET a public include folder in the build tree that holds
# one link per AREA, named after it, to src/AREA. Sources of TARGET and of whatever links it then
# include "AREA/Name.hpp" for exactly those areas (and the areas their own links expose); an include of
# any other folder of src/ is not found. This is what keeps a lower layer from including a layer above.
function(lanewar_include_root target)
  set(root ${CMAKE_BINARY_DIR}/include-roots/${target})
  file(MAKE_DIRECTORY ${root})
  foreach(area ${ARGN})
    file(REMOVE ${root}/${area})
    file(CREATE_LINK ${LANEWAR_SOURCE_ROOT}/src/${area} ${root}/${area} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
endfunction()
