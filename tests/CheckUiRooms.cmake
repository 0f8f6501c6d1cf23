# Fails when an include or a library link of ui/ runs against the order of its rooms, or when the
# sound reaches past Qt Core.
#   cmake -DUI_DIR=<ui/> -DQT_CORE_HEADERS=<QtCore's header folder>
#         [-DLINKS_<room>=<the libraries its target links, comma-separated>]... -P CheckUiRooms.cmake
# With -DSELF_TEST=<folder> it checks a small tree and links of known faults instead, and fails
# unless it finds exactly those.
cmake_minimum_required(VERSION 3.25)

# The rooms each room may include besides its own, from the top down; "top" is ui/ itself, the
# session and the surface that join the rest. The start-up's levers work on the window from
# above, which knows nothing of them. The window and the frame it may be given stand side by side:
# the top attaches the one to the other, and neither includes the other. Sound stands apart: only
# the top uses it.
set(rooms top access startup window frame platform sound)
set(may_include_top access startup window frame platform sound)
set(may_include_access window platform)
set(may_include_startup window platform)
set(may_include_window platform)
set(may_include_frame platform)
set(may_include_platform "")
set(may_include_sound "")
# Each room's library.
set(library_top polinetta_ui)
set(library_access polinetta_ui_access)
set(library_startup polinetta_ui_startup)
set(library_window polinetta_ui_window)
set(library_frame polinetta_ui_frame)
set(library_platform polinetta_ui_platform)
set(library_sound polinetta_sound)

function(room_of relative out)
    if(relative MATCHES "^([^/]+)/")
        set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
    else()
        set(${out} top PARENT_SCOPE)
    endif()
endfunction()

# Appends to faults one line for each include of a file under dir that runs against the order.
function(check_rooms dir faults)
    set(found "")
    file(GLOB_RECURSE files RELATIVE ${dir} ${dir}/*.h ${dir}/*.cpp)
    list(SORT files)
    foreach(file IN LISTS files)
        room_of(${file} room)
        if(NOT room IN_LIST rooms)
            list(APPEND found "${file}: ${room}/ is no room of ui/ (add it to ${CMAKE_CURRENT_LIST_FILE})")
            continue()
        endif()
        file(STRINGS ${dir}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
        foreach(line IN LISTS includes)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*([\"<])([^\">]*)[\">].*" "\\1;\\2" parts "${line}")
            list(GET parts 0 quote)
            list(GET parts 1 name)
            if(quote STREQUAL "<")
                # The sound links Qt Core at most: any other Qt header is a widget's or the GUI's.
                if(room STREQUAL "sound" AND name MATCHES "^Q"
                   AND NOT name MATCHES "^QtCore/" AND NOT EXISTS ${QT_CORE_HEADERS}/${name})
                    list(APPEND found "${file}: <${name}> is no Qt Core header")
                endif()
                continue()
            endif()
            if(name MATCHES "\\.\\.")
                list(APPEND found "${file}: \"${name}\" climbs out of its folder")
            elseif(name MATCHES "^([^/]+)/")
                set(target ${CMAKE_MATCH_1})
                if(target IN_LIST rooms AND NOT target STREQUAL room
                   AND NOT target IN_LIST may_include_${room})
                    list(APPEND found "${file}: ${name} is in ${target}/, which ${room} may not include")
                endif()
            elseif(NOT room STREQUAL "top" AND EXISTS ${dir}/${room}/${name})
                list(APPEND found "${file}: \"${name}\" must name its room: ${room}/${name}")
            elseif(NOT room STREQUAL "top" AND EXISTS ${dir}/${name})
                list(APPEND found "${file}: ${name} is in ui/ itself, which ${room} may not include")
            endif()
        endforeach()
    endforeach()
    set(${faults} "${found}" PARENT_SCOPE)
endfunction()

# Appends to faults one line for each library that a room's library links against the order, and
# for each Qt library but Core that the sound links. LINKS_<library> holds what <library> links,
# comma-separated.
function(check_links faults)
    set(found "")
    foreach(room IN LISTS rooms)
        set(own ${library_${room}})
        if(NOT DEFINED LINKS_${own})
            list(APPEND found "no library ${own} for ${room}/ (rename it in ${CMAKE_CURRENT_LIST_FILE})")
            continue()
        endif()
        string(REPLACE "," ";" links "${LINKS_${own}}")
        foreach(other IN LISTS rooms)
            if(${library_${other}} IN_LIST links AND NOT other IN_LIST may_include_${room})
                list(APPEND found "${own} links ${library_${other}}, which ${room} may not use")
            endif()
        endforeach()
        foreach(library IN LISTS links)
            if(room STREQUAL "sound" AND library MATCHES "^Qt6?::" AND NOT library MATCHES "::Core$")
                list(APPEND found "${own} links ${library}")
            endif()
        endforeach()
    endforeach()
    set(${faults} "${found}" PARENT_SCOPE)
endfunction()

if(SELF_TEST)
    # One file for each fault the check must find, beside includes it must let pass.
    file(REMOVE_RECURSE ${SELF_TEST})
    set(fixture
        "Top.cpp|#include \"access/High.h\"\n#include \"sound/Noise.h\"\n#include \"Top.h\""
        "Top.h|"
        "access/High.h|#include \"window/Low.h\"\n#include \"platform/Base.h\"\n#include \"Colour.h\""
        "window/Low.h|#include \"access/High.h\""
        "window/Near.cpp|#include \"Low.h\""
        "window/Early.cpp|#include \"startup/Lever.h\""
        "startup/Lever.h|#include \"window/Low.h\"\n#include \"platform/Base.h\"\n#include \"access/High.h\""
        "window/Framed.cpp|#include \"frame/Bar.h\"\n#include \"platform/Base.h\""
        "frame/Bar.h|#include \"platform/Base.h\"\n#include \"window/Low.h\""
        "platform/Base.h|#include \"Top.h\""
        "platform/Up.cpp|#include \"../window/Low.h\""
        "sound/Noise.h|#include <QObject>\n#include <QWidget>\n#include <mutex>\n#include \"window/Low.h\""
        "extra/Odd.h|")
    foreach(entry IN LISTS fixture)
        string(REPLACE "|" ";" entry "${entry}")
        list(GET entry 0 path)
        list(LENGTH entry length)
        set(text "")
        if(length GREATER 1)
            list(GET entry 1 text)
        endif()
        file(WRITE ${SELF_TEST}/${path} "${text}\n")
    endforeach()
    check_rooms(${SELF_TEST} faults)
    set(LINKS_polinetta_ui "polinetta_ui_access,polinetta_sound,Qt6::Widgets")
    set(LINKS_polinetta_ui_access "polinetta_ui_window")
    set(LINKS_polinetta_ui_window "polinetta_ui_platform,polinetta_ui_access,polinetta_ui_startup,polinetta_ui_frame")
    set(LINKS_polinetta_ui_startup "polinetta_ui_window,polinetta_ui_platform,Qt6::DBus")
    set(LINKS_polinetta_ui_frame "polinetta_ui_platform,Qt6::Widgets")
    set(LINKS_polinetta_ui_platform "Qt6::Widgets,dl")
    set(LINKS_polinetta_sound "Qt6::Core,Qt6::Gui")
    check_links(link_faults)
    list(APPEND faults ${link_faults})
    unset(LINKS_polinetta_ui_platform)
    check_links(link_faults)
    list(APPEND faults ${link_faults})
    set(expected
        "extra/Odd.h: extra/ is no room of ui/ (add it to ${CMAKE_CURRENT_LIST_FILE})"
        "frame/Bar.h: window/Low.h is in window/, which frame may not include"
        "platform/Base.h: Top.h is in ui/ itself, which platform may not include"
        "platform/Up.cpp: \"../window/Low.h\" climbs out of its folder"
        "sound/Noise.h: <QWidget> is no Qt Core header"
        "sound/Noise.h: window/Low.h is in window/, which sound may not include"
        "startup/Lever.h: access/High.h is in access/, which startup may not include"
        "window/Early.cpp: startup/Lever.h is in startup/, which window may not include"
        "window/Framed.cpp: frame/Bar.h is in frame/, which window may not include"
        "window/Low.h: access/High.h is in access/, which window may not include"
        "window/Near.cpp: \"Low.h\" must name its room: window/Low.h"
        "polinetta_ui_window links polinetta_ui_access, which window may not use"
        "polinetta_ui_window links polinetta_ui_startup, which window may not use"
        "polinetta_ui_window links polinetta_ui_frame, which window may not use"
        "polinetta_sound links Qt6::Gui"
        "polinetta_ui_window links polinetta_ui_access, which window may not use"
        "polinetta_ui_window links polinetta_ui_startup, which window may not use"
        "polinetta_ui_window links polinetta_ui_frame, which window may not use"
        "no library polinetta_ui_platform for platform/ (rename it in ${CMAKE_CURRENT_LIST_FILE})"
        "polinetta_sound links Qt6::Gui")
    if(NOT faults STREQUAL expected)
        list(JOIN faults "\n  " found)
        list(JOIN expected "\n  " wanted)
        message(FATAL_ERROR "the check found\n  ${found}\ninstead of\n  ${wanted}")
    endif()
    list(LENGTH expected count)
    message(STATUS "the check finds the ${count} faults of its fixture and nothing else")
    return()
endif()

check_rooms(${UI_DIR} faults)
check_links(link_faults)
list(APPEND faults ${link_faults})
if(faults)
    list(LENGTH faults count)
    list(JOIN faults "\n  " lines)
    message(FATAL_ERROR "${count} include(s) or link(s) of ui/ run against its rooms' order:\n  ${lines}")
endif()
message(STATUS "every include and link of ui/ runs downward through its rooms")
