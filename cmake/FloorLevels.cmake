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
