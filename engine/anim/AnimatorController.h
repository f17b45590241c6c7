#pragma once
#include <map>
#include <string>
#include <vector>

namespace eng {

// A method called when a state's clip enters a frame.
struct AnimEventKey {
    int frame = 0;
    std::string method;
};

// One state of the graph: a sequence of the driven clip, played looped or once at a speed.
struct AnimState {
    std::string name;
    std::string sequence;
    bool loop = true;
    float speed = 1.0f;
    std::vector<AnimEventKey> events;  // sorted by frame
};

enum class AnimCompare { Equals, NotEquals, Greater, Less };

struct AnimCondition {
    std::string param;
    AnimCompare op = AnimCompare::Equals;
    int value = 0;
    int paramIndex = -1;  // place of param in the controller's parameterNames()
    bool Holds(int actual) const;
};

// A move to another state when every condition holds (and, with whenFinished, once the
// source state's normalised time reached 1). An empty `from` means: from any state.
struct AnimTransition {
    std::string from;
    std::string to;
    std::vector<AnimCondition> conditions;
    bool whenFinished = false;
    int fromIndex = -1;  // place of `from` in states() (-1: any state)
    int toIndex = -1;    // place of `to` in states()
};

// The state graph of an animator, read from assets/animators/NAME.json. Shared and immutable;
// an empty controller (no states) stands in for one that failed to load.
class AnimatorController {
public:
    // Reads a controller from its JSON text; on failure returns an empty one and sets *error.
    static AnimatorController Parse(const std::string& text, std::string* error);

    bool empty() const { return states_.empty(); }
    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    // Clip the animator gives its player when the player has none yet (may be empty).
    const std::string& clip() const { return clip_; }
    const std::string& defaultState() const { return defaultState_; }
    const std::vector<AnimState>& states() const { return states_; }
    const AnimState* FindState(const std::string& name) const;
    const std::map<std::string, int>& parameters() const { return parameters_; }
    // The parameters' names and starting values side by side, in the order of parameters().
    const std::vector<std::string>& parameterNames() const { return parameterNames_; }
    const std::vector<int>& parameterDefaults() const { return parameterDefaults_; }
    int ParameterIndex(const std::string& name) const;  // -1 when not declared
    const std::vector<AnimTransition>& transitions() const { return transitions_; }

private:
    std::string name_;
    std::string clip_;
    std::string defaultState_;
    std::vector<AnimState> states_;
    std::map<std::string, int> parameters_;
    std::vector<std::string> parameterNames_;
    std::vector<int> parameterDefaults_;
    std::vector<AnimTransition> transitions_;
};

}  // namespace eng
