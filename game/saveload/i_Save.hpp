#pragma once

// Something the auto-save registry asks to write itself.
class i_Save {
public:
    virtual ~i_Save() = default;
    virtual void Save() = 0;

protected:
    i_Save() = default;
    i_Save(const i_Save&) = default;
    i_Save& operator=(const i_Save&) = default;
};
