# The floors as both checks read them.
#
# quorvel_floor_levels(FLOORS): from the floors, top down with "+" joining
# the folders of one floor, sets level_of_<folder as a C identifier> to the
# floor's number (0 at the top) and floor_folders to every folder.
macro(quorvel_floor_levels floors)
    set(floor_folders "")
    set(_level 0)
    foreach(_floor IN LISTS ${floors})
        string(REPLACE "+" ";" _folders "${_floor}")
        foreach(_folder IN LISTS _folders)
            string(MAKE_C_IDENTIFIER "${_folder}" _key)
            set(level_of_${_key} ${_level})
            list(APPEND floor_folders "${_folder}")
        endforeach()
        math(EXPR _level "${_level} + 1")
    endforeach()
endmacro()

# quorvel_floor_faults(FAULTS HEADING): ends the check with HEADING and
# each of the faults listed in the variable FAULTS, one a line, if any.
macro(quorvel_floor_faults faults heading)
    if(${faults})
        list(REMOVE_DUPLICATES ${faults})
        list(JOIN ${faults} "\n  " _text)
        message(FATAL_ERROR "${heading}:\n  ${_text}")
    endif()
endmacro()
