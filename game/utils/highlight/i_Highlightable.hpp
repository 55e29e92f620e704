#pragma once

// An object that the highlight ray can point at.
class i_Highlightable {
public:
    virtual void OnHighlightEnter() = 0;
    virtual void OnHighlightStay() {}
    virtual void OnHighlightExit() = 0;

protected:
    ~i_Highlightable() = default;
};

// An object that a click on its highlight selects.
class i_Selectable {
public:
    virtual void OnSelectEnter() = 0;
    virtual void OnSelectStay() = 0;
    virtual void OnSelectExit() = 0;

protected:
    ~i_Selectable() = default;
};
