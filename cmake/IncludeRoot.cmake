# fendrel_include_root(target folder...): the target's headers are reached
# through a folder of its own in the build tree that holds only the given
# source folders (as links, under their own paths). A library is thus given
# the headers of exactly the libraries it links: an include that points the
# wrong way finds no file.
function(fendrel_include_root target)
  set(root ${CMAKE_BINARY_DIR}/include-roots/${target})
  foreach(folder ${ARGN})
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
endfunction()
