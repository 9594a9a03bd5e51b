# cmake -DSOURCE_DIR=... -P CheckLayers.cmake: fails when a source file includes a folder that its
# own folder may not use, so that no arrow points up (docs/architecture.md, "Layers").
#
# Each rule is "folder=the folders (or single headers) it may include, besides its own files"; a
# rule may name a single file instead of a folder.
# A folder under platform/ that has no rule may include platform/ layers only; any other folder
# without a rule is not checked (tests, benchmarks, the asset tools).
set(MIRONEA_LAYER_RULES
  "platform/audio=platform/text"
  "platform/clock="
  "platform/process="
  "platform/shell="
  "platform/text="
  "platform/x11="
  "platform/wayland="
  "platform/folders=platform/text"
  "platform/profile=platform/text"
  "platform/gfx=platform/text platform/x11 platform/wayland"
  "platform/speech=platform/audio platform/text"
  "screensaver/common="
  "screensaver/musicfiles="
  "screensaver/catalogue=platform/text"
  "screensaver/settings=platform/gfx platform/profile platform/shell platform/text"
  "screensaver/play=screensaver/catalogue screensaver/common platform/text"
  "screensaver/music=screensaver/musicfiles screensaver/settings screensaver/common platform/audio"
  "screensaver/scene=screensaver/play screensaver/music platform/gfx platform/text"
  "screensaver/host=screensaver/catalogue screensaver/common screensaver/music screensaver/play screensaver/scene screensaver/settings platform dialog/SetteiModule.h"
  "screensaver/main.cpp=screensaver/host platform/process"
  "dialog=screensaver/settings screensaver/musicfiles platform"
  "installer=platform/folders platform/process platform/qt platform/text"
  "say=platform/process platform/speech platform/text"
  "idle=screensaver/settings platform")

# The folder (or file) a path lies in, as the rules name it: the longest rule that holds it.
function(RuleFolderOf path result)
  set(best "")
  foreach(rule IN LISTS MIRONEA_LAYER_RULES)
    string(REGEX REPLACE "=.*" "" folder "${rule}")
    string(LENGTH "${folder}" length)
    string(LENGTH "${best}" bestLength)
    if((path STREQUAL folder OR path MATCHES "^${folder}/") AND length GREATER bestLength)
      set(best "${folder}")
    endif()
  endforeach()
  if(best STREQUAL "" AND path MATCHES "^(platform/[^/]+)/")
    set(best "${CMAKE_MATCH_1}")
  endif()
  set(${result} "${best}" PARENT_SCOPE)
endfunction()

function(AllowedUsesOf folder result)
  set(uses "")
  if(folder MATCHES "^platform/")
    set(uses platform)
  endif()
  foreach(rule IN LISTS MIRONEA_LAYER_RULES)
    if(rule MATCHES "^${folder}=(.*)$")
      separate_arguments(uses UNIX_COMMAND "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  set(${result} "${uses}" PARENT_SCOPE)
endfunction()

function(IsAllowed include uses result)
  foreach(use IN LISTS uses)
    if(include STREQUAL use OR include MATCHES "^${use}/")
      set(${result} TRUE PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${result} FALSE PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}
  ${SOURCE_DIR}/platform/*.h ${SOURCE_DIR}/platform/*.cpp
  ${SOURCE_DIR}/screensaver/*.h ${SOURCE_DIR}/screensaver/*.cpp
  ${SOURCE_DIR}/dialog/*.h ${SOURCE_DIR}/dialog/*.cpp
  ${SOURCE_DIR}/installer/*.h ${SOURCE_DIR}/installer/*.cpp
  ${SOURCE_DIR}/say/*.h ${SOURCE_DIR}/say/*.cpp
  ${SOURCE_DIR}/idle/*.h ${SOURCE_DIR}/idle/*.cpp)

set(faults "")
foreach(source IN LISTS sources)
  RuleFolderOf("${source}" folder)
  if(folder STREQUAL "")
    continue()
  endif()
  AllowedUsesOf("${folder}" uses)
  file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^#include \"[^\"]+/[^\"]+\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" include "${line}")
    if(include MATCHES "^${folder}/")
      continue() # its own folder
    endif()
    IsAllowed("${include}" "${uses}" allowed)
    if(NOT allowed)
      string(APPEND faults "  ${source} includes ${include} (${folder} may use: ${uses})\n")
    endif()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "An include points up or sideways between the layers:\n${faults}")
endif()
