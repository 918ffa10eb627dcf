# Lays out the application's resource folder in the build tree: interface files and
# pictures are copied, the catalogue is built from its SQL source, and the English
# OCR data comes from the system's Tesseract package, without its word lists.
file(GLOB QUORLIN_RESOURCE_FILES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/Resources/*.ui
  ${CMAKE_SOURCE_DIR}/Resources/*.png)
foreach(resource ${QUORLIN_RESOURCE_FILES})
  get_filename_component(resource_name ${resource} NAME)
  configure_file(${resource} ${QUORLIN_RESOURCE_DIR}/${resource_name} COPYONLY)
endforeach()

find_program(SQLITE3_COMMAND sqlite3 REQUIRED)
set(QUORLIN_CATALOGUE_SQL ${CMAKE_SOURCE_DIR}/Resources/catalogue/core_eng.sql)
set(QUORLIN_CATALOGUE_DB ${QUORLIN_RESOURCE_DIR}/core_eng.sqlite)
add_custom_command(
  OUTPUT ${QUORLIN_CATALOGUE_DB}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QUORLIN_RESOURCE_DIR}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${QUORLIN_CATALOGUE_DB}
  COMMAND ${SQLITE3_COMMAND} -bail ${QUORLIN_CATALOGUE_DB} ".read ${QUORLIN_CATALOGUE_SQL}"
  DEPENDS ${QUORLIN_CATALOGUE_SQL}
  COMMENT "Building the additive catalogue core_eng.sqlite"
  VERBATIM)

find_file(QUORLIN_TESSERACT_ENG eng.traineddata
  PATHS /usr/share/tesseract-ocr/5/tessdata /usr/share/tesseract-ocr/4.00/tessdata /usr/share/tessdata
  NO_DEFAULT_PATH REQUIRED)
set(QUORLIN_TESSDATA_ENG ${QUORLIN_RESOURCE_DIR}/tessdata/eng.traineddata)
# The engine is started without its word lists (components 18 to 20: punctuation, words and
# numbers of the LSTM engine), yet it reads the whole file as it starts; the word list is
# nine tenths of the file. The copy leaves them out and keeps every other component byte
# for byte.
add_executable(tessdata_without cmake/tools/TessdataWithout.cpp)
add_custom_command(
  OUTPUT ${QUORLIN_TESSDATA_ENG}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QUORLIN_RESOURCE_DIR}/tessdata
  COMMAND tessdata_without ${QUORLIN_TESSERACT_ENG} ${QUORLIN_TESSDATA_ENG} 18 19 20
  DEPENDS ${QUORLIN_TESSERACT_ENG} tessdata_without
  COMMENT "Copying the English OCR data without its word lists"
  VERBATIM)

add_custom_target(quorlin_resources ALL DEPENDS ${QUORLIN_CATALOGUE_DB} ${QUORLIN_TESSDATA_ENG})
