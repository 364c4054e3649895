{
 "name": "PetAttrClassifyUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 40
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Modal"
  }
 ],
 "children": [
  {
   "name": "BlackMasking",
   "children": [
    {
     "name": "Bg",
     "components": [
      {
       "type": "UIWidget",
       "width": 1920,
       "height": 1080,
       "depth": -1
      },
      {
       "type": "UICollider"
      }
     ]
    },
    {
     "name": "NextButton",
     "position": [
      0,
      -400,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow",
       "width": 200,
       "height": 70
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "fontSize": 22,
         "text": "OK"
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "TopContainer",
   "position": [
    0,
    300,
    0
   ],
   "children": [
    {
     "name": "TitleLabel",
     "position": [
      -300,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 160,
       "height": 30,
       "fontSize": 22,
       "text": "Types"
      }
     ]
    },
    {
     "name": "SelectButton",
     "position": [
      -460,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "CheckBox",
       "width": 60,
       "height": 60
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "NewSprite",
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "CheckMark",
         "width": 40,
         "height": 40
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "CenterContainer",
   "position": [
    0,
    60,
    0
   ],
   "children": [
    {
     "name": "SelectButton1",
     "position": [
      -420,
      150,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "CheckBox",
       "width": 60,
       "height": 60
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "NewSprite",
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "CheckMark",
         "width": 40,
         "height": 40
        }
       ]
      }
     ]
    },
    {
     "name": "AttrSprite1",
     "position": [
      -350,
      150,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "FightAttrAtlas",
       "spriteName": "PetAttr1",
       "width": 90,
       "height": 36
      }
     ],
     "children": [
      {
       "name": "NameLabel",
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "fontSize": 22
        }
       ]
      }
     ]
    },
    {
     "name": "SelectButton2",
     "position": [
      -252,
      150,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "CheckBox",
       "width": 60,
       "height": 60
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "NewSprite",
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "CheckMark",
         "width": 40,
         "height": 40
        }
       ]
      }
     ]
    },
    {
     "name": "AttrSprite2",
     "position": [
      -182,
      150,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "FightAttrAtlas",
       "spriteName": "PetAttr2",
       "width": 90,
       "height": 36
      }
     ],
     "children": [
      {
       "name": "NameLabel",
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "fontSize": 22
        }
       ]
      }
     ]
    },
    {
     "name": "SelectButton3",
     "position": [
      -84,
      150,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "CheckBox",
       "width": 60,
       "height": 60
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "NewSprite",
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "CheckMark",
         "width": 40,
         "height": 40
        }
       ]
      }
     ]
    },
    {
     "name": "AttrSprite3",
     "position": [
      -14,
      150,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "FightAttrAtlas",
       "spriteName": "PetAttr3",
       "width": 90,
       "height": 36
      }
     ],
     "children": [
      {
       "name": "NameLabel",
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "fontSize": 22
        }
       ]
      }
     ]
    },
    {
     "name": "SelectButton4",
     "position": [
      84,
      150,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "CheckBox",
       "width": 60,
       "height": 60
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "NewSprite",
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "CheckMark",
         "width": 40,
         "height": 40
        }
       ]
      }
     ]
    },
    {
     "name": "AttrSprite4",
     "position": [
      154,
      150,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "FightAttrAtlas",
       "spriteName": "PetAttr4",
       "width": 90,
       "height": 36
      }
     ],
     "children": [
      {
       "name": "NameLabel",
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "fontSize": 22
        }
       ]
      }
     ]
    },
    {
     "name": "SelectButton5",
     "position": [
      252,
      150,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "CheckBox",
       "width": 60,
       "height": 60
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "NewSprite",
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "CheckMark",
         "width": 40,
         "height": 40
        }
       ]
      }
     ]
    },
    {
     "name": "AttrSprite5",
     "position": [
      322,
      150,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "FightAttrAtlas",
       "spriteName": "PetAttr5",
       "width": 90,
       "height": 36
      }
     ],
     "children": [
      {
       "name": "NameLabel",
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "fontSize": 22
        }
       ]
      }
     ]
    },
    {
     "name": "SelectButton6",
     "position": [
      420,
      150,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "CheckBox",
       "width": 60,
       "height": 60
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "NewSprite",
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "CheckMark",
         "width": 40,
         "height": 40
        }
       ]
      }
     ]
    },
    {
     "name": "AttrSprite6",
     "position": [
      490,
      150,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "FightAttrAtlas",
       "spriteName": "PetAttr6",
       "width": 90,
       "height": 36
      }
     ],
     "children": [
      {
       "name": "NameLabel",
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "fontSize": 22
        }
       ]
      }
     ]
    },
    {
     "name": "SelectButton7",
     "position": [
      -420,
      60,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "CheckBox",
       "width": 60,
       "height": 60
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "NewSprite",
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "CheckMark",
         "width": 40,
         "height": 40
        }
       ]
      }
     ]
    },
    {
     "name": "AttrSprite7",
     "position": [
      -350,
      60,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "FightAttrAtlas",
       "spriteName": "PetAttr7",
       "width": 90,
       "height": 36
      }
     ],
     "children": [
      {
       "name": "NameLabel",
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "fontSize": 22
        }
       ]
      }
     ]
    },
    {
     "name": "SelectButton8",
     "position": [
      -252,
      60,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "CheckBox",
       "width": 60,
       "height": 60
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "NewSprite",
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "CheckMark",
         "width": 40,
         "height": 40
        }
       ]
      }
     ]
    },
    {
     "name": "AttrSprite8",
     "position": [
      -182,
      60,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "FightAttrAtlas",
       "spriteName": "PetAttr8",
       "width": 90,
       "height": 36
      }
     ],
     "children": [
      {
       "name": "NameLabel",
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "fontSize": 22
        }
       ]
      }
     ]
    },
    {
     "name": "SelectButton9",
     "position": [
      -84,
      60,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "CheckBox",
       "width": 60,
       "height": 60
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "NewSprite",
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "CheckMark",
         "width": 40,
         "height": 40
        }
       ]
      }
     ]
    },
    {
     "name": "AttrSprite9",
     "position": [
      -14,
      60,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "FightAttrAtlas",
       "spriteName": "PetAttr9",
       "width": 90,
       "height": 36
      }
     ],
     "children": [
      {
       "name": "NameLabel",
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "fontSize": 22
        }
       ]
      }
     ]
    },
    {
     "name": "SelectButton10",
     "position": [
      84,
      60,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "CheckBox",
       "width": 60,
       "height": 60
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "NewSprite",
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "CheckMark",
         "width": 40,
         "height": 40
        }
       ]
      }
     ]
    },
    {
     "name": "AttrSprite10",
     "position": [
      154,
      60,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "FightAttrAtlas",
       "spriteName": "PetAttr10",
       "width": 90,
       "height": 36
      }
     ],
     "children": [
      {
       "name": "NameLabel",
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "fontSize": 22
        }
       ]
      }
     ]
    },
    {
     "name": "SelectButton11",
     "position": [
      252,
      60,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "CheckBox",
       "width": 60,
       "height": 60
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "NewSprite",
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "CheckMark",
         "width": 40,
         "height": 40
        }
       ]
      }
     ]
    },
    {
     "name": "AttrSprite11",
     "position": [
      322,
      60,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "FightAttrAtlas",
       "spriteName": "PetAttr11",
       "width": 90,
       "height": 36
      }
     ],
     "children": [
      {
       "name": "NameLabel",
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "fontSize": 22
        }
       ]
      }
     ]
    },
    {
     "name": "SelectButton12",
     "position": [
      420,
      60,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "CheckBox",
       "width": 60,
       "height": 60
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "NewSprite",
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "CheckMark",
         "width": 40,
         "height": 40
        }
       ]
      }
     ]
    },
    {
     "name": "AttrSprite12",
     "position": [
      490,
      60,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "FightAttrAtlas",
       "spriteName": "PetAttr12",
       "width": 90,
       "height": 36
      }
     ],
     "children": [
      {
       "name": "NameLabel",
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "fontSize": 22
        }
       ]
      }
     ]
    },
    {
     "name": "SelectButton13",
     "position": [
      -420,
      -30,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "CheckBox",
       "width": 60,
       "height": 60
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "NewSprite",
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "CheckMark",
         "width": 40,
         "height": 40
        }
       ]
      }
     ]
    },
    {
     "name": "AttrSprite13",
     "position": [
      -350,
      -30,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "FightAttrAtlas",
       "spriteName": "PetAttr13",
       "width": 90,
       "height": 36
      }
     ],
     "children": [
      {
       "name": "NameLabel",
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "fontSize": 22
        }
       ]
      }
     ]
    },
    {
     "name": "SelectButton14",
     "position": [
      -252,
      -30,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "CheckBox",
       "width": 60,
       "height": 60
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "NewSprite",
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "CheckMark",
         "width": 40,
         "height": 40
        }
       ]
      }
     ]
    },
    {
     "name": "AttrSprite14",
     "position": [
      -182,
      -30,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "FightAttrAtlas",
       "spriteName": "PetAttr14",
       "width": 90,
       "height": 36
      }
     ],
     "children": [
      {
       "name": "NameLabel",
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "fontSize": 22
        }
       ]
      }
     ]
    },
    {
     "name": "SelectButton15",
     "position": [
      -84,
      -30,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "CheckBox",
       "width": 60,
       "height": 60
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "NewSprite",
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "CheckMark",
         "width": 40,
         "height": 40
        }
       ]
      }
     ]
    },
    {
     "name": "AttrSprite15",
     "position": [
      -14,
      -30,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "FightAttrAtlas",
       "spriteName": "PetAttr15",
       "width": 90,
       "height": 36
      }
     ],
     "children": [
      {
       "name": "NameLabel",
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "fontSize": 22
        }
       ]
      }
     ]
    },
    {
     "name": "SelectButton16",
     "position": [
      84,
      -30,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "CheckBox",
       "width": 60,
       "height": 60
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "NewSprite",
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "CheckMark",
         "width": 40,
         "height": 40
        }
       ]
      }
     ]
    },
    {
     "name": "AttrSprite16",
     "position": [
      154,
      -30,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "FightAttrAtlas",
       "spriteName": "PetAttr16",
       "width": 90,
       "height": 36
      }
     ],
     "children": [
      {
       "name": "NameLabel",
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "fontSize": 22
        }
       ]
      }
     ]
    },
    {
     "name": "SelectButton17",
     "position": [
      252,
      -30,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "CheckBox",
       "width": 60,
       "height": 60
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "NewSprite",
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "CheckMark",
         "width": 40,
         "height": 40
        }
       ]
      }
     ]
    },
    {
     "name": "AttrSprite17",
     "position": [
      322,
      -30,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "FightAttrAtlas",
       "spriteName": "PetAttr17",
       "width": 90,
       "height": 36
      }
     ],
     "children": [
      {
       "name": "NameLabel",
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "fontSize": 22
        }
       ]
      }
     ]
    },
    {
     "name": "SelectButton18",
     "position": [
      420,
      -30,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "CheckBox",
       "width": 60,
       "height": 60
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "NewSprite",
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "CheckMark",
         "width": 40,
         "height": 40
        }
       ]
      }
     ]
    },
    {
     "name": "AttrSprite18",
     "position": [
      490,
      -30,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "FightAttrAtlas",
       "spriteName": "PetAttr18",
       "width": 90,
       "height": 36
      }
     ],
     "children": [
      {
       "name": "NameLabel",
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "fontSize": 22
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "DownContainer",
   "position": [
    0,
    -250,
    0
   ],
   "children": [
    {
     "name": "TitleLabel",
     "position": [
      -300,
      60,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 160,
       "height": 30,
       "fontSize": 22,
       "text": "Ranks"
      }
     ]
    },
    {
     "name": "SelectButton",
     "position": [
      -460,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "CheckBox",
       "width": 60,
       "height": 60
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "NewSprite",
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "CheckMark",
         "width": 40,
         "height": 40
        }
       ]
      }
     ]
    },
    {
     "name": "SelectButton1",
     "position": [
      -300,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "CheckBox",
       "width": 60,
       "height": 60
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "NewSprite",
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "CheckMark",
         "width": 40,
         "height": 40
        }
       ]
      }
     ]
    },
    {
     "name": "RankSprite1",
     "position": [
      -230,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "Rank5",
       "width": 60,
       "height": 60
      }
     ]
    },
    {
     "name": "SelectButton2",
     "position": [
      -140,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "CheckBox",
       "width": 60,
       "height": 60
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "NewSprite",
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "CheckMark",
         "width": 40,
         "height": 40
        }
       ]
      }
     ]
    },
    {
     "name": "RankSprite2",
     "position": [
      -70,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "Rank4",
       "width": 60,
       "height": 60
      }
     ]
    },
    {
     "name": "SelectButton3",
     "position": [
      20,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "CheckBox",
       "width": 60,
       "height": 60
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "NewSprite",
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "CheckMark",
         "width": 40,
         "height": 40
        }
       ]
      }
     ]
    },
    {
     "name": "RankSprite3",
     "position": [
      90,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "Rank3",
       "width": 60,
       "height": 60
      }
     ]
    },
    {
     "name": "SelectButton4",
     "position": [
      180,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "CheckBox",
       "width": 60,
       "height": 60
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "NewSprite",
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "CheckMark",
         "width": 40,
         "height": 40
        }
       ]
      }
     ]
    },
    {
     "name": "RankSprite4",
     "position": [
      250,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "Rank2",
       "width": 60,
       "height": 60
      }
     ]
    },
    {
     "name": "SelectButton5",
     "position": [
      340,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "CheckBox",
       "width": 60,
       "height": 60
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "NewSprite",
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "CheckMark",
         "width": 40,
         "height": 40
        }
       ]
      }
     ]
    },
    {
     "name": "RankSprite5",
     "position": [
      410,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "Rank1",
       "width": 60,
       "height": 60
      }
     ]
    }
   ]
  }
 ]
}
