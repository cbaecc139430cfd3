#pragma once

class QScrollBar;

// Makes a horizontal scroll bar a keyboard control: it takes the focus with Tab or a click, and
// the arrows, Page Up/Down, Home and End move it. Qt's scroll bar turns the Left and Right
// arrows round (Left raises the value); here Left lowers it and Right raises it, as on the
// desktop's own scroll bars.
void takeKeyboard(QScrollBar* bar);
