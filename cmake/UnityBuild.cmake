# Batches of source files compiled as one: each batch parses the headers and
# instantiates the templates (JSON, fmt, GoogleTest) once instead of per file,
# which more than halves a cold build. Off for a file-by-file build.
option(TURNBUCKLE_UNITY "Compile each target's files in batches" ON)
set(TURNBUCKLE_UNITY_BATCH 16 CACHE STRING "Files per batch when TURNBUCKLE_UNITY is on")

# Files that give a file-local name (anonymous namespace, static) another file
# of the same target also uses, or that must see their own headers first:
# compiled alone. Both sides of a clash are listed, so a file added to a target
# cannot move two of them into one batch. A new file that clashes in a batch
# ("redefinition of", "call of overloaded ... is ambiguous") goes here.
set(TURNBUCKLE_UNITY_ALONE
    engine/audio/Synth.cpp
    engine/audio/SynthTools.cpp
    engine/core/InvokeScheduler.cpp
    engine/core/RoutineScheduler.cpp
    engine/platform/GameHost.cpp
    engine/platform/ScriptRunner.cpp
    engine/render/Camera.cpp
    engine/render/MeshPass.cpp
    engine/render/MeshRenderer.cpp
    engine/render/UiPass.cpp
    game/content/CarSelectionScene.cpp
    game/content/DemoScene.cpp
    game/content/LevelCompleteScreen.cpp
    game/content/MainMenuScene.cpp
    game/content/MatchScreens.cpp
    game/content/MenuWidgets.cpp
    game/content/OpponentAnimations.cpp
    game/content/OpponentAnimatorController.cpp
    game/content/OpponentData.cpp
    game/content/PlayerAnimations.cpp
    game/content/PlayerAnimatorController.cpp
    game/content/PlayerAttackData.cpp
    game/content/PlayerFighterData.cpp
    game/content/PropsArenaScene.cpp
    game/content/RunStateHooks.cpp
    game/content/SponsorCard.cpp
    game/content/TouchControlsScreen.cpp
    game/content/TrainingArenaScene.cpp
    game/content/WaveArenaScene.cpp
    game/enemies/EnemyWaveSystem.cpp
    game/fighters/MathUtilities.cpp
    game/fighters/PlayerCombat.cpp
    game/fighters/PlayerMovement.cpp
    game/fighters/UnitAnimator.cpp
    game/frontend/CarSelectionScript.cpp
    game/frontend/LevelSelectionScript.cpp
    game/frontend/MainMenuScript.cpp
    game/frontend/OneVSOne_UI.cpp
    game/match/Gameoverscript.cpp
    game/match/Gameplayscript.cpp
    game/presentation/CameraFollow.cpp
    game/presentation/GameOverScrn.cpp
    tests/engine/ui/DrawListTest.cpp
    tests/engine/ui/LayoutTest.cpp
    tests/game/frontend/CarSelectionScriptTest.cpp
    tests/game/frontend/LevelSelectionScriptTest.cpp
    tests/game/input/InputManagerTest.cpp
    tests/game/input/UIJoystickTest.cpp
    tests/game/match/CountdownTest.cpp
    tests/game/match/LevelInitTest.cpp
    tests/scenes/CareerMatchRunTest.cpp
    tests/scenes/FightScreenshotTest.cpp
    tests/scenes/FrontendRoadsTest.cpp
    tests/scenes/FrontendScreenshotTest.cpp
    tests/scenes/PlayerAnimatorControllerTest.cpp
    tests/scenes/PlayerFighterTemplateTest.cpp
    tests/scenes/PlayerAttackDataTest.cpp
    tests/scenes/PropsArenaShotTest.cpp
    tests/scenes/SparringDummyDataTest.cpp
    tests/scenes/VersusDataTest.cpp
    tests/scenes/VersusShotTest.cpp
    tests/scenes/WaveDataTest.cpp
    CACHE INTERNAL "")

# Files that compile a single-header library's implementation (stb) keep out
# of batches and precompiled headers: its SIMD code does not build on top of
# the precompiled headers, and its file-local helpers would meet the batch's.
# The list above is relative to the repository's root, which another project
# around the same sources (the Android one) names as TURNBUCKLE_ROOT.
function(turnbuckle_batch target)
  if(DEFINED TURNBUCKLE_ROOT)
    set(turnbuckle_root ${TURNBUCKLE_ROOT})
  else()
    set(turnbuckle_root ${CMAKE_SOURCE_DIR})
  endif()
  get_target_property(sources ${target} SOURCES)
  foreach(src ${sources})
    cmake_path(ABSOLUTE_PATH src BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE
               OUTPUT_VARIABLE path)
    file(RELATIVE_PATH relative ${turnbuckle_root} ${path})
    file(STRINGS ${path} implementation REGEX "define STB.*_IMPLEMENTATION")
    if(implementation)
      set_source_files_properties(${src} PROPERTIES SKIP_PRECOMPILE_HEADERS ON
                                                    SKIP_UNITY_BUILD_INCLUSION ON)
    elseif(relative IN_LIST TURNBUCKLE_UNITY_ALONE)
      set_source_files_properties(${src} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
  if(TURNBUCKLE_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON
                                               UNITY_BUILD_BATCH_SIZE ${TURNBUCKLE_UNITY_BATCH})
    # GCC takes a .cpp included into a batch for a header, and warns of a test
    # fixture in an anonymous namespace as it would in one; alone it never does.
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  endif()
endfunction()
