/*
 * Builds a canvas that curtains the screen and shows an emblem, a line of text and a progress bar.
 */
#include "content/interface/loading_panel.h"

#include "content/interface/dialogs.h"
#include "content/interface/tool_pictures.h"

namespace hamletry {

using namespace Ui;

LoadingPanel AddLoadingPanel() {
    Object& screen = AddCanvas("Loading screen", Theme::LoadingLayer);
    Backdrop(screen, "Curtain", Theme::Cream);
    Object& column = Group(screen, "Progress", {.size = {520, Fit}, .flow = Flow::Column, .gap = 26});
    Picture(column, ToolPictures::Emblem(), {.size = {380, 380}});
    Paragraph(column, Tr("Building your town…"), 32);
    // The outer patch is the groove and the inner one the fill, which is what the caller gets as
    // the bar. It starts empty.
    UIImage& bar = Patch(Patch(column, {.size = {Fill, 26}, .padding = {4, 4}}, Theme::Groove).Owner(),
                         {.size = {Fill, Fill}}, Theme::Accent);
    bar.fillAmount = 0;
    screen.SetActive(false);
    return {screen, bar};
}

}  // namespace hamletry
