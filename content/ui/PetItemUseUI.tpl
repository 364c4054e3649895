{
 "name": "PetItemUseUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 60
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
     "name": "BlurButton",
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow",
       "width": 1920,
       "height": 1080,
       "depth": -1
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ]
    },
    {
     "name": "CloseButton",
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow",
       "width": 80,
       "height": 80,
       "depth": 1
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "position": [
      480,
      260,
      0
     ]
    }
   ]
  },
  {
   "name": "PetContainer",
   "children": [
    {
     "name": "PetWidget1",
     "position": [
      -330,
      120,
      0
     ],
     "components": [
      {
       "type": "UIWidget",
       "width": 300,
       "height": 200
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
       "name": "PetWidget",
       "position": [
        -90,
        20,
        0
       ],
       "children": [
        {
         "name": "PetSprite",
         "components": [
          {
           "type": "UISprite",
           "atlas": "PetHeadAtlas",
           "spriteName": "",
           "width": 90,
           "height": 90,
           "depth": 2
          }
         ]
        }
       ]
      },
      {
       "name": "TitleLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 180,
         "height": 30
        }
       ],
       "position": [
        40,
        60,
        0
       ]
      },
      {
       "name": "LvLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "Lv",
         "width": 40,
         "height": 24
        }
       ],
       "position": [
        10,
        20,
        0
       ],
       "children": [
        {
         "name": "NumberLabel",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 60,
           "height": 24
          }
         ],
         "position": [
          50,
          0,
          0
         ]
        }
       ]
      },
      {
       "name": "StatusSprite",
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "width": 40,
         "height": 24,
         "depth": 3
        }
       ],
       "position": [
        100,
        20,
        0
       ]
      },
      {
       "name": "SelectedSprite",
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "width": 300,
         "height": 200,
         "depth": 0
        }
       ],
       "active": false
      },
      {
       "name": "HpProgressBar",
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "width": 200,
         "height": 24,
         "depth": 1
        },
        {
         "type": "UIProgressBar",
         "foreground": "Foreground"
        }
       ],
       "position": [
        30,
        -50,
        0
       ],
       "children": [
        {
         "name": "Foreground",
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "ButtonYellow",
           "width": 200,
           "height": 24,
           "depth": 2
          }
         ]
        },
        {
         "name": "HpLabel",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 140,
           "height": 24
          }
         ],
         "position": [
          0,
          0,
          0
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "PetWidget2",
     "position": [
      0,
      120,
      0
     ],
     "components": [
      {
       "type": "UIWidget",
       "width": 300,
       "height": 200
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
       "name": "PetWidget",
       "position": [
        -90,
        20,
        0
       ],
       "children": [
        {
         "name": "PetSprite",
         "components": [
          {
           "type": "UISprite",
           "atlas": "PetHeadAtlas",
           "spriteName": "",
           "width": 90,
           "height": 90,
           "depth": 2
          }
         ]
        }
       ]
      },
      {
       "name": "TitleLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 180,
         "height": 30
        }
       ],
       "position": [
        40,
        60,
        0
       ]
      },
      {
       "name": "LvLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "Lv",
         "width": 40,
         "height": 24
        }
       ],
       "position": [
        10,
        20,
        0
       ],
       "children": [
        {
         "name": "NumberLabel",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 60,
           "height": 24
          }
         ],
         "position": [
          50,
          0,
          0
         ]
        }
       ]
      },
      {
       "name": "StatusSprite",
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "width": 40,
         "height": 24,
         "depth": 3
        }
       ],
       "position": [
        100,
        20,
        0
       ]
      },
      {
       "name": "SelectedSprite",
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "width": 300,
         "height": 200,
         "depth": 0
        }
       ],
       "active": false
      },
      {
       "name": "HpProgressBar",
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "width": 200,
         "height": 24,
         "depth": 1
        },
        {
         "type": "UIProgressBar",
         "foreground": "Foreground"
        }
       ],
       "position": [
        30,
        -50,
        0
       ],
       "children": [
        {
         "name": "Foreground",
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "ButtonYellow",
           "width": 200,
           "height": 24,
           "depth": 2
          }
         ]
        },
        {
         "name": "HpLabel",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 140,
           "height": 24
          }
         ],
         "position": [
          0,
          0,
          0
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "PetWidget3",
     "position": [
      330,
      120,
      0
     ],
     "components": [
      {
       "type": "UIWidget",
       "width": 300,
       "height": 200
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
       "name": "PetWidget",
       "position": [
        -90,
        20,
        0
       ],
       "children": [
        {
         "name": "PetSprite",
         "components": [
          {
           "type": "UISprite",
           "atlas": "PetHeadAtlas",
           "spriteName": "",
           "width": 90,
           "height": 90,
           "depth": 2
          }
         ]
        }
       ]
      },
      {
       "name": "TitleLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 180,
         "height": 30
        }
       ],
       "position": [
        40,
        60,
        0
       ]
      },
      {
       "name": "LvLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "Lv",
         "width": 40,
         "height": 24
        }
       ],
       "position": [
        10,
        20,
        0
       ],
       "children": [
        {
         "name": "NumberLabel",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 60,
           "height": 24
          }
         ],
         "position": [
          50,
          0,
          0
         ]
        }
       ]
      },
      {
       "name": "StatusSprite",
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "width": 40,
         "height": 24,
         "depth": 3
        }
       ],
       "position": [
        100,
        20,
        0
       ]
      },
      {
       "name": "SelectedSprite",
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "width": 300,
         "height": 200,
         "depth": 0
        }
       ],
       "active": false
      },
      {
       "name": "HpProgressBar",
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "width": 200,
         "height": 24,
         "depth": 1
        },
        {
         "type": "UIProgressBar",
         "foreground": "Foreground"
        }
       ],
       "position": [
        30,
        -50,
        0
       ],
       "children": [
        {
         "name": "Foreground",
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "ButtonYellow",
           "width": 200,
           "height": 24,
           "depth": 2
          }
         ]
        },
        {
         "name": "HpLabel",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 140,
           "height": 24
          }
         ],
         "position": [
          0,
          0,
          0
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "PetWidget4",
     "position": [
      -330,
      -100,
      0
     ],
     "components": [
      {
       "type": "UIWidget",
       "width": 300,
       "height": 200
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
       "name": "PetWidget",
       "position": [
        -90,
        20,
        0
       ],
       "children": [
        {
         "name": "PetSprite",
         "components": [
          {
           "type": "UISprite",
           "atlas": "PetHeadAtlas",
           "spriteName": "",
           "width": 90,
           "height": 90,
           "depth": 2
          }
         ]
        }
       ]
      },
      {
       "name": "TitleLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 180,
         "height": 30
        }
       ],
       "position": [
        40,
        60,
        0
       ]
      },
      {
       "name": "LvLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "Lv",
         "width": 40,
         "height": 24
        }
       ],
       "position": [
        10,
        20,
        0
       ],
       "children": [
        {
         "name": "NumberLabel",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 60,
           "height": 24
          }
         ],
         "position": [
          50,
          0,
          0
         ]
        }
       ]
      },
      {
       "name": "StatusSprite",
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "width": 40,
         "height": 24,
         "depth": 3
        }
       ],
       "position": [
        100,
        20,
        0
       ]
      },
      {
       "name": "SelectedSprite",
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "width": 300,
         "height": 200,
         "depth": 0
        }
       ],
       "active": false
      },
      {
       "name": "HpProgressBar",
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "width": 200,
         "height": 24,
         "depth": 1
        },
        {
         "type": "UIProgressBar",
         "foreground": "Foreground"
        }
       ],
       "position": [
        30,
        -50,
        0
       ],
       "children": [
        {
         "name": "Foreground",
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "ButtonYellow",
           "width": 200,
           "height": 24,
           "depth": 2
          }
         ]
        },
        {
         "name": "HpLabel",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 140,
           "height": 24
          }
         ],
         "position": [
          0,
          0,
          0
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "PetWidget5",
     "position": [
      0,
      -100,
      0
     ],
     "components": [
      {
       "type": "UIWidget",
       "width": 300,
       "height": 200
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
       "name": "PetWidget",
       "position": [
        -90,
        20,
        0
       ],
       "children": [
        {
         "name": "PetSprite",
         "components": [
          {
           "type": "UISprite",
           "atlas": "PetHeadAtlas",
           "spriteName": "",
           "width": 90,
           "height": 90,
           "depth": 2
          }
         ]
        }
       ]
      },
      {
       "name": "TitleLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 180,
         "height": 30
        }
       ],
       "position": [
        40,
        60,
        0
       ]
      },
      {
       "name": "LvLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "Lv",
         "width": 40,
         "height": 24
        }
       ],
       "position": [
        10,
        20,
        0
       ],
       "children": [
        {
         "name": "NumberLabel",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 60,
           "height": 24
          }
         ],
         "position": [
          50,
          0,
          0
         ]
        }
       ]
      },
      {
       "name": "StatusSprite",
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "width": 40,
         "height": 24,
         "depth": 3
        }
       ],
       "position": [
        100,
        20,
        0
       ]
      },
      {
       "name": "SelectedSprite",
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "width": 300,
         "height": 200,
         "depth": 0
        }
       ],
       "active": false
      },
      {
       "name": "HpProgressBar",
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "width": 200,
         "height": 24,
         "depth": 1
        },
        {
         "type": "UIProgressBar",
         "foreground": "Foreground"
        }
       ],
       "position": [
        30,
        -50,
        0
       ],
       "children": [
        {
         "name": "Foreground",
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "ButtonYellow",
           "width": 200,
           "height": 24,
           "depth": 2
          }
         ]
        },
        {
         "name": "HpLabel",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 140,
           "height": 24
          }
         ],
         "position": [
          0,
          0,
          0
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "PetWidget6",
     "position": [
      330,
      -100,
      0
     ],
     "components": [
      {
       "type": "UIWidget",
       "width": 300,
       "height": 200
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
       "name": "PetWidget",
       "position": [
        -90,
        20,
        0
       ],
       "children": [
        {
         "name": "PetSprite",
         "components": [
          {
           "type": "UISprite",
           "atlas": "PetHeadAtlas",
           "spriteName": "",
           "width": 90,
           "height": 90,
           "depth": 2
          }
         ]
        }
       ]
      },
      {
       "name": "TitleLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 180,
         "height": 30
        }
       ],
       "position": [
        40,
        60,
        0
       ]
      },
      {
       "name": "LvLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "Lv",
         "width": 40,
         "height": 24
        }
       ],
       "position": [
        10,
        20,
        0
       ],
       "children": [
        {
         "name": "NumberLabel",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 60,
           "height": 24
          }
         ],
         "position": [
          50,
          0,
          0
         ]
        }
       ]
      },
      {
       "name": "StatusSprite",
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "width": 40,
         "height": 24,
         "depth": 3
        }
       ],
       "position": [
        100,
        20,
        0
       ]
      },
      {
       "name": "SelectedSprite",
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "width": 300,
         "height": 200,
         "depth": 0
        }
       ],
       "active": false
      },
      {
       "name": "HpProgressBar",
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "width": 200,
         "height": 24,
         "depth": 1
        },
        {
         "type": "UIProgressBar",
         "foreground": "Foreground"
        }
       ],
       "position": [
        30,
        -50,
        0
       ],
       "children": [
        {
         "name": "Foreground",
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "ButtonYellow",
           "width": 200,
           "height": 24,
           "depth": 2
          }
         ]
        },
        {
         "name": "HpLabel",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 140,
           "height": 24
          }
         ],
         "position": [
          0,
          0,
          0
         ]
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "OKButton",
   "components": [
    {
     "type": "UISprite",
     "atlas": "CommonAtlas",
     "spriteName": "ButtonYellow",
     "width": 160,
     "height": 60,
     "depth": 1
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
    -250,
    0
   ]
  }
 ]
}
