{
 "name": "StylishAtlas",
 "components": [
  {
   "type": "UIAtlas",
   "sprites": [
    "boy_hair-001",
    "boy_hat-001",
    "boy_hat-002",
    "girl_body-001",
    "girl_hat-001",
    "boy_hat-023",
    "boy_face-001",
    "boy_body-001",
    "boy_leg-001",
    "boy_shoe-001",
    "boy_bag-001",
    "boy_watch-001",
    "boy_hat-024",
    "boy_accessory-001",
    "girl_hat-032",
    "girl_face-001",
    "girl_shoe-001",
    "girl_bag-001",
    "girl_watch-001",
    "girl_shorts-028",
    "girl_socks-001",
    "girl_leg-002",
    "girl_accessory-001",
    "boy_hat-003",
    "girl_hat-002",
    "girl_hair-001"
   ]
  }
 ]
}
