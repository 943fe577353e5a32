#pragma once

class BindingTable;
class QWidget;

/// Each builder puts one page's titled panel and controls on the page, and adds a binding
/// row to table for every parameter control it makes.
namespace MainPages {

void buildGainPage(QWidget* page, BindingTable& table);      //!< gain and limit mirrors
void buildMusicPage(QWidget* page, BindingTable& table);     //!< MUSIC input
void buildMicPage(QWidget* page, BindingTable& table);       //!< MIC input
void buildEffectPage(QWidget* page, BindingTable& table);    //!< echo, reverb, effect output
void buildMainPage(QWidget* page, BindingTable& table);      //!< Main L/R output
void buildCenterPage(QWidget* page, BindingTable& table);    //!< Center and Aux outputs
void buildSubwooferPage(QWidget* page, BindingTable& table); //!< Subwoofer output

} // namespace MainPages
