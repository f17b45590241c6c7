/*
 * Builds the state graph from JSON text in one pass: parameters, then states, then transitions, so
 * each stage can check names against those already read. Names are resolved to indexes along the
 * way, and these stay valid when the controller is copied or moved, as pointers into its vectors
 * might not. A failed check and an exception from the JSON library both end in the one catch in
 * Parse, which drops the partial graph and returns an empty controller with the message.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/io/JsonRead.h"

namespace eng {

using nlohmann::json;

// The live value stands on the left: Greater with value 3 holds for 4 but not for 3.
bool AnimCondition::Holds(int actual) const {
    switch (op) {
        case AnimCompare::Equals:
            return actual == value;
        case AnimCompare::NotEquals:
            return actual != value;
        case AnimCompare::Greater:
            return actual > value;
        case AnimCompare::Less:
            return actual < value;
    }
    // Reached only when op is outside the enum; such a condition does not hold.
    return false;
}

namespace {
struct Fail : std::runtime_error {
    using std::runtime_error::runtime_error;
};

AnimCompare ReadCompare(const std::string& op) {
    if (op == "equals") return AnimCompare::Equals;
    if (op == "notEquals") return AnimCompare::NotEquals;
    if (op == "greater") return AnimCompare::Greater;
    if (op == "less") return AnimCompare::Less;
    throw Fail("unknown condition '" + op + "' (equals, notEquals, greater, less)");
}
}  // namespace

AnimatorController AnimatorController::Parse(const std::string& text, std::string* error) {
    AnimatorController c;
    try {
        json root = Json::ParseLimited<json>(text);
        if (!root.is_object()) throw Fail("the file is not a JSON object");
        c.clip_ = root.value("clip", std::string{});

        // value() returns a copy; binding it to a const reference keeps that copy alive for the
        // loop below.
        const json& params = root.value("parameters", json::object());
        if (!params.is_object()) throw Fail("parameters must be an object of name: int");
        for (auto it = params.begin(); it != params.end(); ++it)
            c.parameters_[it.key()] = Json::IntAt(params, it.key().c_str());
        // The map iterates in name order, so "speed" and "hp" become index 0 for hp and 1 for
        // speed, whatever their order in the file. Both vectors must be filled together, since one
        // index serves both.
        for (const auto& [name, value] : c.parameters_) {
            c.parameterNames_.push_back(name);
            c.parameterDefaults_.push_back(value);
        }

        const json& states = root.at("states");
        if (!states.is_array() || states.empty()) throw Fail("states must be a non-empty list");
        for (const json& s : states) {
            AnimState st;
            st.name = s.at("name").get<std::string>();
            st.sequence = s.value("sequence", st.name);
            st.loop = s.value("loop", true);
            st.speed = s.value("speed", 1.0f);
            if (st.name.empty()) throw Fail("a state needs a name");
            // st is not in states_ yet, so a match can only be an earlier state.
            if (c.FindState(st.name)) throw Fail("state '" + st.name + "' is listed twice");
            for (const json& e : s.value("events", json::array())) {
                AnimEventKey key{Json::IntAt(e, "frame"), e.at("method").get<std::string>()};
                if (key.frame < 0 || key.method.empty())
                    throw Fail("an event needs a frame >= 0 and a method");
                st.events.push_back(std::move(key));
            }
            // Stable, so events on the same frame keep their order in the file: frames 5, 2, 5
            // become 2, then the first 5, then the second.
            std::stable_sort(st.events.begin(), st.events.end(),
                             [](const AnimEventKey& a, const AnimEventKey& b) { return a.frame < b.frame; });
            c.states_.push_back(std::move(st));
        }
        // front() is evaluated even when defaultState is given, so this relies on the non-empty
        // check above.
        c.defaultState_ = root.value("defaultState", c.states_.front().name);
        if (!c.FindState(c.defaultState_))
            throw Fail("defaultState '" + c.defaultState_ + "' is not a state");

        for (const json& t : root.value("transitions", json::array())) {
            AnimTransition tr;
            tr.from = t.value("from", std::string{});
            // "any" and a missing from both become the empty string, which gives fromIndex -1
            // below.
            if (tr.from == "any") tr.from.clear();
            tr.to = t.at("to").get<std::string>();
            tr.whenFinished = t.value("whenFinished", false);
            if (!tr.from.empty() && !c.FindState(tr.from))
                throw Fail("transition from unknown state '" + tr.from + "'");
            if (!c.FindState(tr.to)) throw Fail("transition to unknown state '" + tr.to + "'");
            // FindState points into states_, so subtracting data() gives the position: the third
            // state yields 2. The list is complete by now, so the indexes are final.
            tr.fromIndex = tr.from.empty() ? -1 : static_cast<int>(c.FindState(tr.from) - c.states_.data());
            tr.toIndex = static_cast<int>(c.FindState(tr.to) - c.states_.data());
            for (const json& k : t.value("conditions", json::array())) {
                AnimCondition cond;
                cond.param = k.at("param").get<std::string>();
                cond.op = ReadCompare(k.value("op", std::string("equals")));
                cond.value = Json::IntAt(k, "value");
                cond.paramIndex = c.ParameterIndex(cond.param);
                if (cond.paramIndex < 0) throw Fail("condition on undeclared parameter '" + cond.param + "'");
                tr.conditions.push_back(std::move(cond));
            }
            c.transitions_.push_back(std::move(tr));
        }
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return AnimatorController{};
    }
    // Clears a message left in the caller's string by an earlier failure.
    if (error) error->clear();
    return c;
}

int AnimatorController::ParameterIndex(const std::string& name) const {
    for (size_t i = 0; i < parameterNames_.size(); ++i)
        if (parameterNames_[i] == name) return static_cast<int>(i);
    return -1;
}

// The pointer refers into states_ and lasts only until that vector changes; while Parse is still
// adding states it is used just as a null test.
const AnimState* AnimatorController::FindState(const std::string& name) const {
    for (const auto& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

}  // namespace eng
