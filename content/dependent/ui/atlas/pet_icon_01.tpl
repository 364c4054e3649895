{
 "name": "pet_icon_01",
 "components": [
  {
   "type": "UIAtlas",
   "sprites": [
    "m_auroryn",
    "m_blazeram",
    "m_chitterwren",
    "m_galewren",
    "m_glowgrub",
    "m_kindlamb",
    "m_lumamoth",
    "m_pebblit",
    "m_pyrehorn",
    "m_pyrehorn_frost",
    "m_pyrehorn_surge",
    "m_ripplet",
    "m_rootwarden",
    "m_shoalheron",
    "m_sprigmole",
    "m_stormwisp",
    "m_thornmole",
    "m_tidecrest",
    "m_voltwisp"
   ]
  }
 ]
}
