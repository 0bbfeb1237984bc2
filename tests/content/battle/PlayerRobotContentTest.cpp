/*
 * Checks the table that the player's robot is built from, both the game's own and damaged copies
 * of it, and the reading of an animator controller from JSON. GameTableText loads the game's file
 * and Replace makes copies with one edit, which go either straight to ParsePlayerRobotTable or
 * into a temporary content folder for the built program to read. The last test brings a small
 * controller of its own and so does not depend on the robot's data.
 */
#include "content/battle/PlayerRobotContent.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "content/core/AnimatorTable.h"
#include "engine/animation/AnimatorController.h"
#include "engine/json/JsonObjectReader.h"
#include "support/RunGame.h"
#include "support/TempDir.h"

namespace {

// A file that cannot be opened gives an empty string and no error here, so a wrong content folder
// shows up later, when the text is parsed or searched.
std::string GameTableText() {
    std::ifstream in(std::string(VELKARON_CONTENT_DIR) + "/player_robot.json");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Edits the first match and leaves later ones as they are. A fragment that is not found is
// reported and the text comes back unchanged; it is an EXPECT because ASSERT cannot be used in a
// function that returns a value. The text is taken by value, so the caller's good copy survives.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

}  // namespace

TEST(PlayerRobotTable, TheGameListsTheRobotsParametersInOrderAndNamesItsTransitions) {
    content::PlayerRobotTable table;
    std::string error;
    ASSERT_TRUE(content::ParsePlayerRobotTable(GameTableText(), "game", table, error)) << error;
    using T = engine::AnimatorControllerParameterType;
    // By position: the robot binds each id to the parameter at its place.
    const T expected[] = {T::Trigger, T::Trigger, T::Trigger, T::Trigger, T::Trigger, T::Trigger,
                          T::Trigger, T::Trigger, T::Trigger, T::Trigger, T::Trigger, T::Trigger,
                          T::Trigger, T::Trigger, T::Int,     T::Int,     T::Bool,    T::Trigger,
                          T::Trigger, T::Trigger, T::Bool,    T::Trigger};
    // Must hold before the loop, which uses one index for both lists; there are 22 parameters.
    ASSERT_EQ(table.animator->parameters.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(table.animator->parameters[i].type, expected[i]) << i;

    // Transitions may share a destination, so they are gathered in a set, and the loop below asks
    // whether a state can be reached, not how often.
    std::set<std::string> destinations;
    for (const auto& t : table.animator->layers.front().anyStateTransitions)
        destinations.insert(t.destinationState);
    for (const char* state : {"LEFT Punch Prepare", "RIGHT Punch Prepare", "LEFT Sword Prepare",
                              "RIGHT Sword Prepare", "Punched"})
        EXPECT_TRUE(destinations.count(state)) << state;
    EXPECT_EQ(table.animator->layers.size(), 2u);
    // At weight 0 the second layer adds nothing to the pose until something raises it.
    EXPECT_FLOAT_EQ(table.animator->layers[1].defaultWeight, 0.0f);
    EXPECT_GT(table.hit.length, 0.0f);
    // bodyId counts from 0, so it has to stay below the number of meshes.
    EXPECT_LT(table.bodyId, static_cast<int>(table.bodyMeshes.size()));
}

TEST(PlayerRobotTable, ADamagedTableIsRefusedWithOneLineNamingTheFault) {
    const std::string good = GameTableText();
    struct Case {
        std::string text;
        const char* fragment;
    };
    // The first case cuts the text off after a third, which leaves its object unclosed; the others
    // remain well-formed JSON and break one rule each. Names are matched exactly: Punchd lacks a
    // letter and Knockout differs from KnockOut in case alone. Taking out Grip leaves 21
    // parameters and would shift those after it, which are bound by position. A misspelt block,
    // knockedOut, is reported as the missing knockOut.
    const Case cases[] = {
        {good.substr(0, good.size() / 3), "is not a valid object"},
        {Replace(good, "{\"name\": \"Grip\", \"type\": \"Bool\"},", ""), "are not the robot's 22 parameters"},
        {Replace(good, "\"type\": \"Bool\"", "\"type\": \"Flag\""), "type is not a parameter type"},
        {Replace(good, "\"to\": \"Punched\"", "\"to\": \"Punchd\""), "to is not a state of its layer"},
        {Replace(good, "\"parameter\": \"KnockOut\"", "\"parameter\": \"Knockout\""),
         "parameter is not a parameter of the controller"},
        {Replace(good, "\"mode\": \"If\"", "\"mode\": \"When\""), "mode is not a condition mode"},
        {Replace(good, "{\"name\": \"Idle\", \"length\": 2.0, \"loop\": true}",
                 "{\"name\": \"Idle\", \"length\": 0, \"loop\": true}"),
         "length is not a positive number of seconds"},
        {Replace(good, "\"bodyId\": 1", "\"bodyId\": 7"), "bodyId is not the index of a body mesh"},
        {Replace(good, "\"knockOut\": {", "\"knockedOut\": {"), "knockOut is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fragment);
        content::PlayerRobotTable table;
        std::string error;
        EXPECT_FALSE(content::ParsePlayerRobotTable(c.text, "test", table, error));
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos);
        // The caller owns the table and passes it in, so a refusal halfway through must not leave
        // an animator that looks usable.
        EXPECT_FALSE(table.animator) << "nothing is kept of a damaged table";
    }
}

TEST(PlayerRobotTable, TheProgramStopsOnAMissingOrDamagedTable) {
    TempDir dir;
    // Gives the folder the equipment table, since without it the run could stop on that one and
    // not on the robot's.
    std::filesystem::copy_file(std::string(VELKARON_CONTENT_DIR) + "/equipment.json",
                               dir.File("equipment.json"));
    std::string out;
    EXPECT_EQ(RunGame("--content " + dir.path + " --data " + dir.File("d") + " --frames 1", &out), 1);
    EXPECT_EQ(out, "velkaron: the player robot table " + dir.File("player_robot.json") +
                       " cannot be read: No such file or directory\n");

    {
        // The stream is a temporary, destroyed at the end of this statement, so the file is
        // flushed and closed before the program is started again. The edit leaves valid JSON with
        // a string where a number belongs, which tests the reading of values and not the syntax.
        std::ofstream(dir.File("player_robot.json"))
            << Replace(GameTableText(), "\"length\": 2.0", "\"length\": \"long\"");
    }
    EXPECT_EQ(RunGame("--content " + dir.path + " --data " + dir.File("d") + " --frames 1", &out), 1);
    // Found at position 0, the message is the first thing printed; with the first line break as
    // the last character, it is also the whole output.
    EXPECT_EQ(out.find("velkaron: JSON for the player robot table "), 0u) << out;
    EXPECT_EQ(out.find('\n'), out.size() - 1) << "one line";
}

TEST(AnimatorTable, TransitionsMayLeadToLaterStatesAndCarryTheirSettings) {
    // Shut leads to Opening, which comes after it in the list, so a reader that checked
    // destinations state by state as it went would refuse this table.
    const char* text = R"({
      "name": "door", "parameters": [{"name": "Open", "type": "Trigger"}, {"name": "Speed", "type": "Float", "default": 2}],
      "layers": [{"name": "Base", "defaultState": "Shut", "states": [
        {"name": "Shut", "length": 1, "transitions": [{"to": "Opening", "duration": 0.25, "conditions": [{"mode": "If", "parameter": "Open"}]}]},
        {"name": "Opening", "length": 0.5, "events": [{"function": "Creak", "time": 0.1}],
         "transitions": [{"exit": true, "exitTime": 1}]}]}]})";
    engine::JsonObjectReader reader(text, "door", false);
    engine::AnimatorController c;
    ASSERT_TRUE(content::ReadAnimatorController(reader, c)) << reader.Error();
    // The default goes to the field that fits the parameter's type: Speed is a Float, so its 2
    // arrives in defaultFloat.
    EXPECT_FLOAT_EQ(c.parameters[1].defaultFloat, 2.0f);
    const engine::AnimatorState& shut = c.layers[0].states[0];
    ASSERT_EQ(shut.transitions.size(), 1u);
    EXPECT_EQ(shut.transitions[0].destinationState, "Opening");
    // There is no separate switch for this in the table. Shut's transition gives no exitTime and
    // the flag stays false, while the one of Opening gives 1 and it becomes true.
    EXPECT_FALSE(shut.transitions[0].hasExitTime);
    EXPECT_FLOAT_EQ(shut.transitions[0].duration, 0.25f);
    const engine::AnimatorState& opening = c.layers[0].states[1];
    // This transition has exit in place of a destination, so the check that a destination is a
    // state of the layer must not refuse it.
    EXPECT_TRUE(opening.transitions[0].isExit);
    EXPECT_TRUE(opening.transitions[0].hasExitTime);
    ASSERT_EQ(opening.events.size(), 1u);
    EXPECT_EQ(opening.events[0].functionName, "Creak");
}
