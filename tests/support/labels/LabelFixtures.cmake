# The rendered label pictures, shared by the tests and the scan benchmark (which may be
# built without the tests), so whichever comes first defines the library.
if(TARGET label_fixtures)
  return()
endif()
add_library(label_fixtures STATIC
  ${CMAKE_CURRENT_LIST_DIR}/CameraView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Degradation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LabelFixtureSet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LabelText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Lighting.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NumberForm.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NutritionText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PackBackground.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PackRenderer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PackStyle.cpp)
target_include_directories(label_fixtures PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(label_fixtures PUBLIC Qt6::Gui)
