#pragma once

#include <string>

#include "engine/core/Component.hpp"

// Writes and reads each version of the example settings chain by path, run by hand.
class z_SerializationTest : public engine::Behaviour {
public:
    std::string filepath;
    // The JSON of the record that the last load gave; "null" when it gave none.
    std::string result;

    void SaveLegacy();
    void SaveMigratable1();
    void SaveMigratable2();
    void LoadLegacy();
    void LoadMigratable1();
    void LoadMigratable2();
    void Delete();

private:
    template <class T>
    void LoadInto();
};
