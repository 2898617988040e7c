# Fails when a source under FOLDER includes a project header outside the ALLOWED layers ("a|b|c").
file(GLOB_RECURSE sources ${FOLDER}/*.cpp ${FOLDER}/*.h)
foreach(source IN LISTS sources)
    file(STRINGS ${source} includes REGEX "^#include \".*/")
    list(FILTER includes EXCLUDE REGEX "^#include \"(${ALLOWED})/")
    if(includes)
        message(SEND_ERROR "${source} reaches outside its layers: ${includes}")
    endif()
endforeach()
