{
 "name": "PetNewCharacterUI",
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
   "name": "BgContainer",
   "children": [
    {
     "name": "BgSprite",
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
     "name": "BackBgSperite",
     "components": [
      {
       "type": "UISprite",
       "width": 1200,
       "height": 760,
       "depth": 0
      }
     ]
    },
    {
     "name": "CloseButton",
     "components": [
      {
       "type": "UISprite",
       "width": 60,
       "height": 60,
       "depth": 3,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow"
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "position": [
      560,
      340,
      0
     ]
    }
   ]
  },
  {
   "name": "CharacterContainer",
   "position": [
    0,
    60,
    0
   ],
   "children": [
    {
     "name": "Character1",
     "components": [
      {
       "type": "UISprite",
       "width": 130,
       "height": 56,
       "depth": 3,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow"
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "position": [
      -400,
      230,
      0
     ],
     "children": [
      {
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "width": 110,
         "height": 30,
         "fontSize": 20,
         "depth": 5
        }
       ]
      },
      {
       "name": "SlectSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 136,
         "height": 62,
         "depth": 3,
         "atlas": "CommonAtlas",
         "spriteName": "SelectFrame"
        }
       ],
       "active": false
      },
      {
       "name": "YellowSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 130,
         "height": 56,
         "depth": 3,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow"
        }
       ],
       "active": false
      }
     ]
    },
    {
     "name": "Character2",
     "components": [
      {
       "type": "UISprite",
       "width": 130,
       "height": 56,
       "depth": 3,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow"
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "position": [
      -240,
      230,
      0
     ],
     "children": [
      {
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "width": 110,
         "height": 30,
         "fontSize": 20,
         "depth": 5
        }
       ]
      },
      {
       "name": "SlectSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 136,
         "height": 62,
         "depth": 3,
         "atlas": "CommonAtlas",
         "spriteName": "SelectFrame"
        }
       ],
       "active": false
      },
      {
       "name": "YellowSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 130,
         "height": 56,
         "depth": 3,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow"
        }
       ],
       "active": false
      }
     ]
    },
    {
     "name": "Character3",
     "components": [
      {
       "type": "UISprite",
       "width": 130,
       "height": 56,
       "depth": 3,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow"
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "position": [
      -80,
      230,
      0
     ],
     "children": [
      {
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "width": 110,
         "height": 30,
         "fontSize": 20,
         "depth": 5
        }
       ]
      },
      {
       "name": "SlectSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 136,
         "height": 62,
         "depth": 3,
         "atlas": "CommonAtlas",
         "spriteName": "SelectFrame"
        }
       ],
       "active": false
      },
      {
       "name": "YellowSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 130,
         "height": 56,
         "depth": 3,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow"
        }
       ],
       "active": false
      }
     ]
    },
    {
     "name": "Character4",
     "components": [
      {
       "type": "UISprite",
       "width": 130,
       "height": 56,
       "depth": 3,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow"
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "position": [
      80,
      230,
      0
     ],
     "children": [
      {
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "width": 110,
         "height": 30,
         "fontSize": 20,
         "depth": 5
        }
       ]
      },
      {
       "name": "SlectSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 136,
         "height": 62,
         "depth": 3,
         "atlas": "CommonAtlas",
         "spriteName": "SelectFrame"
        }
       ],
       "active": false
      },
      {
       "name": "YellowSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 130,
         "height": 56,
         "depth": 3,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow"
        }
       ],
       "active": false
      }
     ]
    },
    {
     "name": "Character5",
     "components": [
      {
       "type": "UISprite",
       "width": 130,
       "height": 56,
       "depth": 3,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow"
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "position": [
      240,
      230,
      0
     ],
     "children": [
      {
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "width": 110,
         "height": 30,
         "fontSize": 20,
         "depth": 5
        }
       ]
      },
      {
       "name": "SlectSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 136,
         "height": 62,
         "depth": 3,
         "atlas": "CommonAtlas",
         "spriteName": "SelectFrame"
        }
       ],
       "active": false
      },
      {
       "name": "YellowSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 130,
         "height": 56,
         "depth": 3,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow"
        }
       ],
       "active": false
      }
     ]
    },
    {
     "name": "Character6",
     "components": [
      {
       "type": "UISprite",
       "width": 130,
       "height": 56,
       "depth": 3,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow"
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "position": [
      400,
      230,
      0
     ],
     "children": [
      {
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "width": 110,
         "height": 30,
         "fontSize": 20,
         "depth": 5
        }
       ]
      },
      {
       "name": "SlectSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 136,
         "height": 62,
         "depth": 3,
         "atlas": "CommonAtlas",
         "spriteName": "SelectFrame"
        }
       ],
       "active": false
      },
      {
       "name": "YellowSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 130,
         "height": 56,
         "depth": 3,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow"
        }
       ],
       "active": false
      }
     ]
    },
    {
     "name": "Character7",
     "components": [
      {
       "type": "UISprite",
       "width": 130,
       "height": 56,
       "depth": 3,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow"
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "position": [
      -400,
      160,
      0
     ],
     "children": [
      {
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "width": 110,
         "height": 30,
         "fontSize": 20,
         "depth": 5
        }
       ]
      },
      {
       "name": "SlectSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 136,
         "height": 62,
         "depth": 3,
         "atlas": "CommonAtlas",
         "spriteName": "SelectFrame"
        }
       ],
       "active": false
      },
      {
       "name": "YellowSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 130,
         "height": 56,
         "depth": 3,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow"
        }
       ],
       "active": false
      }
     ]
    },
    {
     "name": "Character8",
     "components": [
      {
       "type": "UISprite",
       "width": 130,
       "height": 56,
       "depth": 3,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow"
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "position": [
      -240,
      160,
      0
     ],
     "children": [
      {
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "width": 110,
         "height": 30,
         "fontSize": 20,
         "depth": 5
        }
       ]
      },
      {
       "name": "SlectSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 136,
         "height": 62,
         "depth": 3,
         "atlas": "CommonAtlas",
         "spriteName": "SelectFrame"
        }
       ],
       "active": false
      },
      {
       "name": "YellowSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 130,
         "height": 56,
         "depth": 3,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow"
        }
       ],
       "active": false
      }
     ]
    },
    {
     "name": "Character9",
     "components": [
      {
       "type": "UISprite",
       "width": 130,
       "height": 56,
       "depth": 3,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow"
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "position": [
      -80,
      160,
      0
     ],
     "children": [
      {
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "width": 110,
         "height": 30,
         "fontSize": 20,
         "depth": 5
        }
       ]
      },
      {
       "name": "SlectSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 136,
         "height": 62,
         "depth": 3,
         "atlas": "CommonAtlas",
         "spriteName": "SelectFrame"
        }
       ],
       "active": false
      },
      {
       "name": "YellowSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 130,
         "height": 56,
         "depth": 3,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow"
        }
       ],
       "active": false
      }
     ]
    },
    {
     "name": "Character10",
     "components": [
      {
       "type": "UISprite",
       "width": 130,
       "height": 56,
       "depth": 3,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow"
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "position": [
      80,
      160,
      0
     ],
     "children": [
      {
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "width": 110,
         "height": 30,
         "fontSize": 20,
         "depth": 5
        }
       ]
      },
      {
       "name": "SlectSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 136,
         "height": 62,
         "depth": 3,
         "atlas": "CommonAtlas",
         "spriteName": "SelectFrame"
        }
       ],
       "active": false
      },
      {
       "name": "YellowSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 130,
         "height": 56,
         "depth": 3,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow"
        }
       ],
       "active": false
      }
     ]
    },
    {
     "name": "Character11",
     "components": [
      {
       "type": "UISprite",
       "width": 130,
       "height": 56,
       "depth": 3,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow"
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "position": [
      240,
      160,
      0
     ],
     "children": [
      {
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "width": 110,
         "height": 30,
         "fontSize": 20,
         "depth": 5
        }
       ]
      },
      {
       "name": "SlectSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 136,
         "height": 62,
         "depth": 3,
         "atlas": "CommonAtlas",
         "spriteName": "SelectFrame"
        }
       ],
       "active": false
      },
      {
       "name": "YellowSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 130,
         "height": 56,
         "depth": 3,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow"
        }
       ],
       "active": false
      }
     ]
    },
    {
     "name": "Character12",
     "components": [
      {
       "type": "UISprite",
       "width": 130,
       "height": 56,
       "depth": 3,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow"
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "position": [
      400,
      160,
      0
     ],
     "children": [
      {
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "width": 110,
         "height": 30,
         "fontSize": 20,
         "depth": 5
        }
       ]
      },
      {
       "name": "SlectSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 136,
         "height": 62,
         "depth": 3,
         "atlas": "CommonAtlas",
         "spriteName": "SelectFrame"
        }
       ],
       "active": false
      },
      {
       "name": "YellowSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 130,
         "height": 56,
         "depth": 3,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow"
        }
       ],
       "active": false
      }
     ]
    },
    {
     "name": "Character13",
     "components": [
      {
       "type": "UISprite",
       "width": 130,
       "height": 56,
       "depth": 3,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow"
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "position": [
      -400,
      90,
      0
     ],
     "children": [
      {
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "width": 110,
         "height": 30,
         "fontSize": 20,
         "depth": 5
        }
       ]
      },
      {
       "name": "SlectSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 136,
         "height": 62,
         "depth": 3,
         "atlas": "CommonAtlas",
         "spriteName": "SelectFrame"
        }
       ],
       "active": false
      },
      {
       "name": "YellowSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 130,
         "height": 56,
         "depth": 3,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow"
        }
       ],
       "active": false
      }
     ]
    },
    {
     "name": "Character14",
     "components": [
      {
       "type": "UISprite",
       "width": 130,
       "height": 56,
       "depth": 3,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow"
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "position": [
      -240,
      90,
      0
     ],
     "children": [
      {
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "width": 110,
         "height": 30,
         "fontSize": 20,
         "depth": 5
        }
       ]
      },
      {
       "name": "SlectSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 136,
         "height": 62,
         "depth": 3,
         "atlas": "CommonAtlas",
         "spriteName": "SelectFrame"
        }
       ],
       "active": false
      },
      {
       "name": "YellowSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 130,
         "height": 56,
         "depth": 3,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow"
        }
       ],
       "active": false
      }
     ]
    },
    {
     "name": "Character15",
     "components": [
      {
       "type": "UISprite",
       "width": 130,
       "height": 56,
       "depth": 3,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow"
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "position": [
      -80,
      90,
      0
     ],
     "children": [
      {
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "width": 110,
         "height": 30,
         "fontSize": 20,
         "depth": 5
        }
       ]
      },
      {
       "name": "SlectSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 136,
         "height": 62,
         "depth": 3,
         "atlas": "CommonAtlas",
         "spriteName": "SelectFrame"
        }
       ],
       "active": false
      },
      {
       "name": "YellowSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 130,
         "height": 56,
         "depth": 3,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow"
        }
       ],
       "active": false
      }
     ]
    },
    {
     "name": "Character16",
     "components": [
      {
       "type": "UISprite",
       "width": 130,
       "height": 56,
       "depth": 3,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow"
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "position": [
      80,
      90,
      0
     ],
     "children": [
      {
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "width": 110,
         "height": 30,
         "fontSize": 20,
         "depth": 5
        }
       ]
      },
      {
       "name": "SlectSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 136,
         "height": 62,
         "depth": 3,
         "atlas": "CommonAtlas",
         "spriteName": "SelectFrame"
        }
       ],
       "active": false
      },
      {
       "name": "YellowSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 130,
         "height": 56,
         "depth": 3,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow"
        }
       ],
       "active": false
      }
     ]
    },
    {
     "name": "Character17",
     "components": [
      {
       "type": "UISprite",
       "width": 130,
       "height": 56,
       "depth": 3,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow"
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "position": [
      240,
      90,
      0
     ],
     "children": [
      {
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "width": 110,
         "height": 30,
         "fontSize": 20,
         "depth": 5
        }
       ]
      },
      {
       "name": "SlectSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 136,
         "height": 62,
         "depth": 3,
         "atlas": "CommonAtlas",
         "spriteName": "SelectFrame"
        }
       ],
       "active": false
      },
      {
       "name": "YellowSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 130,
         "height": 56,
         "depth": 3,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow"
        }
       ],
       "active": false
      }
     ]
    },
    {
     "name": "Character18",
     "components": [
      {
       "type": "UISprite",
       "width": 130,
       "height": 56,
       "depth": 3,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow"
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "position": [
      400,
      90,
      0
     ],
     "children": [
      {
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "width": 110,
         "height": 30,
         "fontSize": 20,
         "depth": 5
        }
       ]
      },
      {
       "name": "SlectSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 136,
         "height": 62,
         "depth": 3,
         "atlas": "CommonAtlas",
         "spriteName": "SelectFrame"
        }
       ],
       "active": false
      },
      {
       "name": "YellowSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 130,
         "height": 56,
         "depth": 3,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow"
        }
       ],
       "active": false
      }
     ]
    },
    {
     "name": "Character19",
     "components": [
      {
       "type": "UISprite",
       "width": 130,
       "height": 56,
       "depth": 3,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow"
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "position": [
      -400,
      20,
      0
     ],
     "children": [
      {
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "width": 110,
         "height": 30,
         "fontSize": 20,
         "depth": 5
        }
       ]
      },
      {
       "name": "SlectSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 136,
         "height": 62,
         "depth": 3,
         "atlas": "CommonAtlas",
         "spriteName": "SelectFrame"
        }
       ],
       "active": false
      },
      {
       "name": "YellowSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 130,
         "height": 56,
         "depth": 3,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow"
        }
       ],
       "active": false
      }
     ]
    },
    {
     "name": "Character20",
     "components": [
      {
       "type": "UISprite",
       "width": 130,
       "height": 56,
       "depth": 3,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow"
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "position": [
      -240,
      20,
      0
     ],
     "children": [
      {
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "width": 110,
         "height": 30,
         "fontSize": 20,
         "depth": 5
        }
       ]
      },
      {
       "name": "SlectSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 136,
         "height": 62,
         "depth": 3,
         "atlas": "CommonAtlas",
         "spriteName": "SelectFrame"
        }
       ],
       "active": false
      },
      {
       "name": "YellowSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 130,
         "height": 56,
         "depth": 3,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow"
        }
       ],
       "active": false
      }
     ]
    },
    {
     "name": "Character21",
     "components": [
      {
       "type": "UISprite",
       "width": 130,
       "height": 56,
       "depth": 3,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow"
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "position": [
      -80,
      20,
      0
     ],
     "children": [
      {
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "width": 110,
         "height": 30,
         "fontSize": 20,
         "depth": 5
        }
       ]
      },
      {
       "name": "SlectSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 136,
         "height": 62,
         "depth": 3,
         "atlas": "CommonAtlas",
         "spriteName": "SelectFrame"
        }
       ],
       "active": false
      },
      {
       "name": "YellowSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 130,
         "height": 56,
         "depth": 3,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow"
        }
       ],
       "active": false
      }
     ]
    },
    {
     "name": "Character22",
     "components": [
      {
       "type": "UISprite",
       "width": 130,
       "height": 56,
       "depth": 3,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow"
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "position": [
      80,
      20,
      0
     ],
     "children": [
      {
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "width": 110,
         "height": 30,
         "fontSize": 20,
         "depth": 5
        }
       ]
      },
      {
       "name": "SlectSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 136,
         "height": 62,
         "depth": 3,
         "atlas": "CommonAtlas",
         "spriteName": "SelectFrame"
        }
       ],
       "active": false
      },
      {
       "name": "YellowSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 130,
         "height": 56,
         "depth": 3,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow"
        }
       ],
       "active": false
      }
     ]
    },
    {
     "name": "Character23",
     "components": [
      {
       "type": "UISprite",
       "width": 130,
       "height": 56,
       "depth": 3,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow"
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "position": [
      240,
      20,
      0
     ],
     "children": [
      {
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "width": 110,
         "height": 30,
         "fontSize": 20,
         "depth": 5
        }
       ]
      },
      {
       "name": "SlectSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 136,
         "height": 62,
         "depth": 3,
         "atlas": "CommonAtlas",
         "spriteName": "SelectFrame"
        }
       ],
       "active": false
      },
      {
       "name": "YellowSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 130,
         "height": 56,
         "depth": 3,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow"
        }
       ],
       "active": false
      }
     ]
    },
    {
     "name": "Character24",
     "components": [
      {
       "type": "UISprite",
       "width": 130,
       "height": 56,
       "depth": 3,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow"
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "position": [
      400,
      20,
      0
     ],
     "children": [
      {
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "width": 110,
         "height": 30,
         "fontSize": 20,
         "depth": 5
        }
       ]
      },
      {
       "name": "SlectSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 136,
         "height": 62,
         "depth": 3,
         "atlas": "CommonAtlas",
         "spriteName": "SelectFrame"
        }
       ],
       "active": false
      },
      {
       "name": "YellowSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 130,
         "height": 56,
         "depth": 3,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow"
        }
       ],
       "active": false
      }
     ]
    }
   ]
  },
  {
   "name": "CenterContainer",
   "position": [
    0,
    -200,
    0
   ],
   "children": [
    {
     "name": "TopContainer",
     "position": [
      0,
      60,
      0
     ],
     "children": [
      {
       "name": "DetailLabel",
       "components": [
        {
         "type": "UILabel",
         "width": 600,
         "height": 30,
         "fontSize": 20,
         "depth": 5
        }
       ]
      }
     ]
    },
    {
     "name": "DownContainer",
     "position": [
      0,
      -40,
      0
     ],
     "children": [
      {
       "name": "SelectItem",
       "position": [
        -200,
        0,
        0
       ],
       "children": [
        {
         "name": "ItemButton1",
         "position": [
          -60,
          0,
          0
         ],
         "children": [
          {
           "name": "RwdItemWidget",
           "components": [
            {
             "type": "UIWidget",
             "width": 100,
             "height": 100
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
             "name": "IconSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 90,
               "height": 90,
               "depth": 2
              }
             ]
            },
            {
             "name": "NumLabel",
             "components": [
              {
               "type": "UILabel",
               "width": 80,
               "height": 30,
               "fontSize": 20,
               "depth": 5
              }
             ],
             "position": [
              30,
              -36,
              0
             ]
            },
            {
             "name": "BlackSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100,
               "depth": 3,
               "atlas": "CommonAtlas",
               "spriteName": "ItemBg"
              }
             ]
            }
           ]
          }
         ]
        },
        {
         "name": "ItemButton2",
         "position": [
          60,
          0,
          0
         ],
         "children": [
          {
           "name": "PetButton",
           "components": [
            {
             "type": "UIWidget",
             "width": 100,
             "height": 100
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
             "name": "BgSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100,
               "depth": 1,
               "atlas": "UI2Atlas",
               "spriteName": "JLJM_Icon_Bg2"
              }
             ]
            },
            {
             "name": "PetSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 90,
               "height": 90,
               "depth": 2
              }
             ]
            },
            {
             "name": "StarSprite",
             "position": [
              0,
              -40,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 60,
               "height": 16,
               "depth": 4,
               "atlas": "UI17Atlas",
               "spriteName": "XXXG_hui1"
              }
             ]
            },
            {
             "name": "LvLabel",
             "position": [
              0,
              36,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 80,
               "height": 24,
               "fontSize": 18,
               "depth": 5
              }
             ]
            },
            {
             "name": "RankSprite",
             "position": [
              -36,
              36,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 28,
               "height": 28,
               "depth": 5,
               "atlas": "UI17Atlas"
              }
             ]
            },
            {
             "name": "QualitySprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100,
               "depth": 1
              }
             ]
            },
            {
             "name": "MarkSprite",
             "active": false,
             "components": [
              {
               "type": "UISprite",
               "width": 40,
               "height": 40,
               "depth": 7,
               "atlas": "CommonAtlas",
               "spriteName": "Mark"
              }
             ]
            },
            {
             "name": "ForbidSprite",
             "active": false,
             "components": [
              {
               "type": "UISprite",
               "width": 40,
               "height": 40,
               "depth": 7,
               "atlas": "CommonAtlas",
               "spriteName": "Mark"
              }
             ]
            },
            {
             "name": "MaskSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 90,
               "height": 90,
               "depth": 3,
               "atlas": "CommonAtlas",
               "spriteName": "ItemBg"
              }
             ]
            },
            {
             "name": "AddSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 40,
               "height": 40,
               "depth": 3,
               "atlas": "CommonAtlas",
               "spriteName": "AddSlot"
              }
             ]
            }
           ],
           "position": [
            0,
            0,
            0
           ]
          },
          {
           "name": "RankSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 3,
             "atlas": "CommonAtlas",
             "spriteName": "ItemBg"
            }
           ],
           "position": [
            40,
            40,
            0
           ]
          }
         ]
        }
       ]
      },
      {
       "name": "TipButton",
       "components": [
        {
         "type": "UISprite",
         "width": 50,
         "height": 50,
         "depth": 3,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow"
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "position": [
        -40,
        40,
        0
       ]
      },
      {
       "name": "Possess",
       "position": [
        -200,
        0,
        0
       ],
       "children": [
        {
         "name": "DetaillLabel",
         "components": [
          {
           "type": "UILabel",
           "width": 500,
           "height": 30,
           "fontSize": 20,
           "depth": 5
          }
         ]
        }
       ],
       "active": false
      }
     ]
    },
    {
     "name": "WashButton",
     "components": [
      {
       "type": "UISprite",
       "width": 180,
       "height": 60,
       "depth": 3,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow"
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "position": [
      300,
      -40,
      0
     ],
     "children": [
      {
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "fontSize": 20,
         "depth": 5
        }
       ]
      }
     ]
    },
    {
     "name": "ReplaceButton",
     "components": [
      {
       "type": "UISprite",
       "width": 180,
       "height": 60,
       "depth": 3,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow"
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "position": [
      200,
      -40,
      0
     ],
     "children": [
      {
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "fontSize": 20,
         "depth": 5
        }
       ]
      }
     ]
    },
    {
     "name": "CancelButton",
     "components": [
      {
       "type": "UISprite",
       "width": 180,
       "height": 60,
       "depth": 3,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow"
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "position": [
      400,
      -40,
      0
     ],
     "children": [
      {
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "fontSize": 20,
         "depth": 5
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "SucceedContainer",
   "children": [
    {
     "name": "BlackMasking",
     "children": [
      {
       "name": "Mask",
       "components": [
        {
         "type": "UIWidget",
         "width": 1920,
         "height": 1080,
         "depth": 20
        },
        {
         "type": "UICollider"
        }
       ]
      },
      {
       "name": "NextButton",
       "components": [
        {
         "type": "UISprite",
         "width": 180,
         "height": 60,
         "depth": 3,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow"
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "position": [
        0,
        -200,
        0
       ],
       "children": [
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "width": 160,
           "height": 30,
           "fontSize": 20,
           "depth": 5
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "Label1",
     "components": [
      {
       "type": "UILabel",
       "width": 400,
       "height": 30,
       "fontSize": 20,
       "depth": 5
      }
     ],
     "position": [
      -200,
      0,
      0
     ]
    },
    {
     "name": "Label2",
     "components": [
      {
       "type": "UILabel",
       "width": 400,
       "height": 30,
       "fontSize": 20,
       "depth": 5
      }
     ],
     "position": [
      200,
      0,
      0
     ]
    }
   ],
   "active": false
  }
 ]
}
