# Includes run down only: the toolkit model (ui/) knows nothing else; the shared state and the
# interfaces of the outside world (shell/) know the toolkit; the class (pupils/) and the SDL layer
# (platform/) know both and not each other; the screens and games know all of these but the SDL
# layer, which only the entry point ties in. The teacher's own voice (voice/) stands beside the
# entry point: it works on sound files itself and lists the games' clips, so it knows every layer,
# and nothing but the entry point knows it.
cmake_policy(VERSION 3.20)
set(allowed_ui ui)
set(allowed_shell ui shell)
set(allowed_pupils ui shell pupils)
set(allowed_platform ui shell platform)
set(lower ui shell pupils platform voice)
# A screen or a game: anything but the SDL layer.
file(GLOB allowed_screens LIST_DIRECTORIES true RELATIVE "${ROOT}/src" "${ROOT}/src/*")
list(REMOVE_ITEM allowed_screens platform voice)
file(GLOB allowed_voice LIST_DIRECTORIES true RELATIVE "${ROOT}/src" "${ROOT}/src/*")

file(GLOB_RECURSE files "${ROOT}/src/*.h" "${ROOT}/src/*.cpp")
set(bad "")
foreach(f ${files})
  file(RELATIVE_PATH rel "${ROOT}/src" "${f}")
  if(NOT rel MATCHES "/")
    continue()  # the entry point
  endif()
  string(REGEX REPLACE "/.*" "" folder "${rel}")
  if(folder IN_LIST lower)
    set(allowed ${allowed_${folder}})
  else()
    set(allowed ${allowed_screens})
  endif()
  file(STRINGS "${f}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"/]+/")
  foreach(line ${lines})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"/]+)/.*" "\\1" target "${line}")
    if(NOT target IN_LIST allowed)
      list(APPEND bad "src/${rel} includes ${target}/")
    endif()
  endforeach()
endforeach()
if(bad)
  list(JOIN bad "\n  " text)
  message(FATAL_ERROR "Includes that run back up:\n  ${text}")
endif()
message(STATUS "Every include runs down")
