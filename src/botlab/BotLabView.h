#pragma once

// What the lab's commands ask of the window that shows them: the model picture and the colour
// squares. The lab keeps the editor's values; the view only shows them.
class BotLabView {
public:
    virtual ~BotLabView() = default;
    // Shows the model of table row `row`: picture, Tag (through BotLab::setModelTag) and
    // scroll position.
    virtual void doPictures(int row) = 0;
    // Paints the two colour squares from the shared colour pair.
    virtual void paintColours() = 0;
    // Puts the model scroll bar at position 0; a change of position shows that model.
    virtual void resetModelScroll() = 0;
    // Shows the picture of an unsupported model, leaving the Tag as it is.
    virtual void showUnsupportedModel() = 0;
};
