# Fails the build where an include runs the wrong way between the floors:
# a folder includes only from the folders of the floors below it, never
# from another folder of its own floor or from above, and within a folder
# no two files include each other.  Every folder that holds sources under
# the floors' top folders must be on a floor.
#
# Every include is resolved as the compiler could: "x" against the
# including file's folder, then the checkout's root; <x> against the root.
# What resolves in the checkout is the project's and is checked; a "x"
# that resolves nowhere is a fault, unless it is made by the build (a .ui
# of the same folder through uic, a Wayland protocol's client header).
# With USABLE, the file that the configure step writes (FloorLinks.cmake),
# an include of another folder must also be one that the including
# folder's libraries link: the checkout's root, which every library
# exports, is no licence.
#   cmake -DSOURCE=<checkout> -DFLOORS="app;forms;components+painter;..."
#         [-DUSABLE=<build>/FloorLinks.cmake] -P CheckFloors.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/FloorLevels.cmake)
quorvel_floor_levels(FLOORS)
if(USABLE)
    include(${USABLE})
endif()

set(faults "")
foreach(folder IN LISTS floor_folders)
    if(NOT folder MATCHES "/")
        file(GLOB_RECURSE sources RELATIVE "${SOURCE}" "${SOURCE}/${folder}/*.h" "${SOURCE}/${folder}/*.cpp")
        foreach(source IN LISTS sources)
            get_filename_component(dir "${source}" DIRECTORY)
            if(NOT dir IN_LIST floor_folders)
                list(APPEND faults "${dir}/ holds sources but is on no floor")
            endif()
        endforeach()
    endif()
endforeach()

set(same_folder "")
foreach(folder IN LISTS floor_folders)
    string(MAKE_C_IDENTIFIER "${folder}" key)
    file(GLOB files "${SOURCE}/${folder}/*.h" "${SOURCE}/${folder}/*.cpp")
    foreach(file IN LISTS files)
        get_filename_component(name "${file}" NAME)
        file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
        foreach(line IN LISTS includes)
            string(REGEX MATCH "include[ \t]*([\"<])([^\">]*)[\">]" _ "${line}")
            set(quote "${CMAKE_MATCH_1}")
            set(included "${CMAKE_MATCH_2}")
            set(resolved "")
            if(quote STREQUAL "\"" AND EXISTS "${SOURCE}/${folder}/${included}")
                get_filename_component(resolved "${SOURCE}/${folder}/${included}" ABSOLUTE)
            elseif(EXISTS "${SOURCE}/${included}" AND NOT IS_DIRECTORY "${SOURCE}/${included}")
                get_filename_component(resolved "${SOURCE}/${included}" ABSOLUTE)
            elseif(quote STREQUAL "<")
                continue() # the system's
            elseif(included MATCHES "^[a-z0-9-]+-client-protocol\\.h$")
                continue()
            endif()
            if(NOT resolved)
                # uic's class of a .ui of the folder, moc's of this source
                string(REGEX REPLACE "^ui_(.*)\\.h$" "\\1.ui" ui "${included}")
                string(REGEX REPLACE "\\.moc$" ".cpp" mocced "${included}")
                if((NOT ui STREQUAL included AND EXISTS "${SOURCE}/${folder}/${ui}")
                   OR (NOT mocced STREQUAL included AND mocced STREQUAL name))
                    continue()
                endif()
                list(APPEND faults "${folder}/${name} includes \"${included}\", which is nowhere in the checkout")
                continue()
            endif()
            file(RELATIVE_PATH relative "${SOURCE}" "${resolved}")
            get_filename_component(target "${relative}" DIRECTORY)
            if(target STREQUAL folder)
                list(APPEND same_folder "${folder}/${name}>${relative}")
                continue()
            endif()
            string(MAKE_C_IDENTIFIER "${target}" target_key)
            if(NOT DEFINED level_of_${target_key})
                list(APPEND faults "${folder}/${name} includes ${included}, which is on no floor")
            elseif(NOT level_of_${target_key} GREATER level_of_${key})
                list(APPEND faults "${folder}/${name} includes ${included}, which is not on a floor below")
            elseif(USABLE AND NOT target IN_LIST usable_${key})
                list(APPEND faults "${folder}/${name} includes ${included}, but ${folder}/ does not link ${target}/")
            endif()
        endforeach()
    endforeach()
endforeach()

# Two files of one folder that include each other; a source including its
# own header is no circle.
foreach(pair IN LISTS same_folder)
    string(REPLACE ">" ";" ends "${pair}")
    list(GET ends 0 from)
    list(GET ends 1 to)
    get_filename_component(from_dir "${from}" DIRECTORY)
    get_filename_component(from_stem "${from}" NAME_WE)
    get_filename_component(to_stem "${to}" NAME_WE)
    if(to_stem STREQUAL from_stem)
        continue()
    endif()
    foreach(back IN LISTS same_folder)
        string(REPLACE ">" ";" back_ends "${back}")
        list(GET back_ends 0 back_from)
        list(GET back_ends 1 back_to)
        get_filename_component(back_dir "${back_from}" DIRECTORY)
        get_filename_component(back_from_stem "${back_from}" NAME_WE)
        get_filename_component(back_to_stem "${back_to}" NAME_WE)
        if(from_dir STREQUAL back_dir AND back_from_stem STREQUAL to_stem AND back_to_stem STREQUAL from_stem)
            list(APPEND faults "${from} and ${back_from} include each other")
        endif()
    endforeach()
endforeach()

quorvel_floor_faults(faults "Includes that run the wrong way between the floors")
