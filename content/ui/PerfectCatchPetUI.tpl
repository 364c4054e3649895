{
 "name": "PerfectCatchPetUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 60
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Center"
  }
 ],
 "children": [
  {
   "name": "BgContainer",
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
   ],
   "children": [
    {
     "name": "BackContainer",
     "position": [
      -860,
      480,
      0
     ],
     "components": [
      {
       "type": "UIWidget",
       "width": 200,
       "height": 80,
       "depth": 1
      }
     ],
     "children": [
      {
       "name": "BackButton",
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "width": 120,
         "height": 60,
         "depth": 2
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
           "text": "Back",
           "width": 100,
           "height": 30,
           "depth": 3
          }
         ]
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "FlashContainer",
   "position": [
    0,
    -380,
    0
   ],
   "components": [],
   "children": [
    {
     "name": "FlashSprite1",
     "position": [
      0,
      0,
      0
     ],
     "active": true,
     "components": [
      {
       "type": "UISprite",
       "width": 600,
       "height": 300,
       "depth": 3
      }
     ]
    },
    {
     "name": "DotButton1",
     "position": [
      -40,
      -180,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 24,
       "height": 24,
       "depth": 4
      }
     ],
     "children": [
      {
       "name": "YesSprite",
       "position": [
        0,
        0,
        0
       ],
       "active": true,
       "components": [
        {
         "type": "UISprite",
         "width": 20,
         "height": 20,
         "depth": 5
        }
       ]
      },
      {
       "name": "NoSprite",
       "position": [
        0,
        0,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 20,
         "height": 20,
         "depth": 5
        }
       ]
      }
     ]
    },
    {
     "name": "FlashSprite2",
     "position": [
      0,
      0,
      0
     ],
     "active": false,
     "components": [
      {
       "type": "UISprite",
       "width": 600,
       "height": 300,
       "depth": 3
      }
     ]
    },
    {
     "name": "DotButton2",
     "position": [
      0,
      -180,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 24,
       "height": 24,
       "depth": 4
      }
     ],
     "children": [
      {
       "name": "YesSprite",
       "position": [
        0,
        0,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 20,
         "height": 20,
         "depth": 5
        }
       ]
      },
      {
       "name": "NoSprite",
       "position": [
        0,
        0,
        0
       ],
       "active": true,
       "components": [
        {
         "type": "UISprite",
         "width": 20,
         "height": 20,
         "depth": 5
        }
       ]
      }
     ]
    },
    {
     "name": "FlashSprite3",
     "position": [
      0,
      0,
      0
     ],
     "active": false,
     "components": [
      {
       "type": "UISprite",
       "width": 600,
       "height": 300,
       "depth": 3
      }
     ]
    },
    {
     "name": "DotButton3",
     "position": [
      40,
      -180,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 24,
       "height": 24,
       "depth": 4
      }
     ],
     "children": [
      {
       "name": "YesSprite",
       "position": [
        0,
        0,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 20,
         "height": 20,
         "depth": 5
        }
       ]
      },
      {
       "name": "NoSprite",
       "position": [
        0,
        0,
        0
       ],
       "active": true,
       "components": [
        {
         "type": "UISprite",
         "width": 20,
         "height": 20,
         "depth": 5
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
    0,
    0
   ],
   "components": [],
   "children": [
    {
     "name": "TMAddButton",
     "position": [
      0,
      250,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 96,
       "height": 96,
       "depth": 5,
       "atlas": "CommonAtlas",
       "spriteName": "AddSlot"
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
     "name": "RwdItemWidgetTM",
     "position": [
      0,
      250,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 96,
       "height": 96,
       "depth": 6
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
       "name": "ItemSprite",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 80,
         "height": 80,
         "depth": 7
        }
       ]
      },
      {
       "name": "NumberLabel",
       "position": [
        30,
        -30,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 40,
         "height": 20,
         "fontSize": 16,
         "depth": 8,
         "text": ""
        }
       ]
      }
     ]
    },
    {
     "name": "TMNameLabel",
     "position": [
      0,
      180,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 160,
       "height": 28,
       "fontSize": 20,
       "depth": 6,
       "text": "Honey"
      }
     ]
    },
    {
     "name": "TMRedSprite",
     "position": [
      40,
      290,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 20,
       "height": 20,
       "depth": 8,
       "atlas": "CommonAtlas",
       "spriteName": "RedPoint"
      }
     ]
    },
    {
     "name": "SGAddButton",
     "position": [
      -450,
      60,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 96,
       "height": 96,
       "depth": 5,
       "atlas": "CommonAtlas",
       "spriteName": "AddSlot"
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
     "name": "RwdItemWidgetSG",
     "position": [
      -450,
      60,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 96,
       "height": 96,
       "depth": 6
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
       "name": "ItemSprite",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 80,
         "height": 80,
         "depth": 7
        }
       ]
      },
      {
       "name": "NumberLabel",
       "position": [
        30,
        -30,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 40,
         "height": 20,
         "fontSize": 16,
         "depth": 8,
         "text": ""
        }
       ]
      }
     ]
    },
    {
     "name": "SGNameLabel",
     "position": [
      -450,
      -10,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 160,
       "height": 28,
       "fontSize": 20,
       "depth": 6,
       "text": "Shine"
      }
     ]
    },
    {
     "name": "SGRedSprite",
     "position": [
      -410,
      100,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 20,
       "height": 20,
       "depth": 8,
       "atlas": "CommonAtlas",
       "spriteName": "RedPoint"
      }
     ]
    },
    {
     "name": "WPAddButton",
     "position": [
      -150,
      60,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 96,
       "height": 96,
       "depth": 5,
       "atlas": "CommonAtlas",
       "spriteName": "AddSlot"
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
     "name": "RwdItemWidgetWP",
     "position": [
      -150,
      60,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 96,
       "height": 96,
       "depth": 6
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
       "name": "ItemSprite",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 80,
         "height": 80,
         "depth": 7
        }
       ]
      },
      {
       "name": "NumberLabel",
       "position": [
        30,
        -30,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 40,
         "height": 20,
         "fontSize": 16,
         "depth": 8,
         "text": ""
        }
       ]
      }
     ]
    },
    {
     "name": "WPNameLabel",
     "position": [
      -150,
      -10,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 160,
       "height": 28,
       "fontSize": 20,
       "depth": 6,
       "text": "Temper"
      }
     ]
    },
    {
     "name": "WPRedSprite",
     "position": [
      -110,
      100,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 20,
       "height": 20,
       "depth": 8,
       "atlas": "CommonAtlas",
       "spriteName": "RedPoint"
      }
     ]
    },
    {
     "name": "AddButton1",
     "position": [
      150,
      60,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 96,
       "height": 96,
       "depth": 5,
       "atlas": "CommonAtlas",
       "spriteName": "AddSlot"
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
     "name": "RwdItemWidget1",
     "position": [
      150,
      60,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 96,
       "height": 96,
       "depth": 6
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
       "name": "ItemSprite",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 80,
         "height": 80,
         "depth": 7
        }
       ]
      },
      {
       "name": "NumberLabel",
       "position": [
        30,
        -30,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 40,
         "height": 20,
         "fontSize": 16,
         "depth": 8,
         "text": ""
        }
       ]
      }
     ]
    },
    {
     "name": "NameLabel1",
     "position": [
      150,
      -10,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 160,
       "height": 28,
       "fontSize": 20,
       "depth": 6,
       "text": "Special Defence"
      }
     ]
    },
    {
     "name": "RedSprite1",
     "position": [
      190,
      100,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 20,
       "height": 20,
       "depth": 8,
       "atlas": "CommonAtlas",
       "spriteName": "RedPoint"
      }
     ]
    },
    {
     "name": "AddButton2",
     "position": [
      450,
      60,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 96,
       "height": 96,
       "depth": 5,
       "atlas": "CommonAtlas",
       "spriteName": "AddSlot"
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
     "name": "RwdItemWidget2",
     "position": [
      450,
      60,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 96,
       "height": 96,
       "depth": 6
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
       "name": "ItemSprite",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 80,
         "height": 80,
         "depth": 7
        }
       ]
      },
      {
       "name": "NumberLabel",
       "position": [
        30,
        -30,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 40,
         "height": 20,
         "fontSize": 16,
         "depth": 8,
         "text": ""
        }
       ]
      }
     ]
    },
    {
     "name": "NameLabel2",
     "position": [
      450,
      -10,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 160,
       "height": 28,
       "fontSize": 20,
       "depth": 6,
       "text": "Special Attack"
      }
     ]
    },
    {
     "name": "RedSprite2",
     "position": [
      490,
      100,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 20,
       "height": 20,
       "depth": 8,
       "atlas": "CommonAtlas",
       "spriteName": "RedPoint"
      }
     ]
    },
    {
     "name": "AddButton3",
     "position": [
      -450,
      -160,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 96,
       "height": 96,
       "depth": 5,
       "atlas": "CommonAtlas",
       "spriteName": "AddSlot"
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
     "name": "RwdItemWidget3",
     "position": [
      -450,
      -160,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 96,
       "height": 96,
       "depth": 6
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
       "name": "ItemSprite",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 80,
         "height": 80,
         "depth": 7
        }
       ]
      },
      {
       "name": "NumberLabel",
       "position": [
        30,
        -30,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 40,
         "height": 20,
         "fontSize": 16,
         "depth": 8,
         "text": ""
        }
       ]
      }
     ]
    },
    {
     "name": "NameLabel3",
     "position": [
      -450,
      -230,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 160,
       "height": 28,
       "fontSize": 20,
       "depth": 6,
       "text": "Stamina"
      }
     ]
    },
    {
     "name": "RedSprite3",
     "position": [
      -410,
      -120,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 20,
       "height": 20,
       "depth": 8,
       "atlas": "CommonAtlas",
       "spriteName": "RedPoint"
      }
     ]
    },
    {
     "name": "AddButton4",
     "position": [
      -150,
      -160,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 96,
       "height": 96,
       "depth": 5,
       "atlas": "CommonAtlas",
       "spriteName": "AddSlot"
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
     "name": "RwdItemWidget4",
     "position": [
      -150,
      -160,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 96,
       "height": 96,
       "depth": 6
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
       "name": "ItemSprite",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 80,
         "height": 80,
         "depth": 7
        }
       ]
      },
      {
       "name": "NumberLabel",
       "position": [
        30,
        -30,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 40,
         "height": 20,
         "fontSize": 16,
         "depth": 8,
         "text": ""
        }
       ]
      }
     ]
    },
    {
     "name": "NameLabel4",
     "position": [
      -150,
      -230,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 160,
       "height": 28,
       "fontSize": 20,
       "depth": 6,
       "text": "Speed"
      }
     ]
    },
    {
     "name": "RedSprite4",
     "position": [
      -110,
      -120,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 20,
       "height": 20,
       "depth": 8,
       "atlas": "CommonAtlas",
       "spriteName": "RedPoint"
      }
     ]
    },
    {
     "name": "AddButton5",
     "position": [
      150,
      -160,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 96,
       "height": 96,
       "depth": 5,
       "atlas": "CommonAtlas",
       "spriteName": "AddSlot"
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
     "name": "RwdItemWidget5",
     "position": [
      150,
      -160,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 96,
       "height": 96,
       "depth": 6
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
       "name": "ItemSprite",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 80,
         "height": 80,
         "depth": 7
        }
       ]
      },
      {
       "name": "NumberLabel",
       "position": [
        30,
        -30,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 40,
         "height": 20,
         "fontSize": 16,
         "depth": 8,
         "text": ""
        }
       ]
      }
     ]
    },
    {
     "name": "NameLabel5",
     "position": [
      150,
      -230,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 160,
       "height": 28,
       "fontSize": 20,
       "depth": 6,
       "text": "Attack"
      }
     ]
    },
    {
     "name": "RedSprite5",
     "position": [
      190,
      -120,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 20,
       "height": 20,
       "depth": 8,
       "atlas": "CommonAtlas",
       "spriteName": "RedPoint"
      }
     ]
    },
    {
     "name": "AddButton6",
     "position": [
      450,
      -160,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 96,
       "height": 96,
       "depth": 5,
       "atlas": "CommonAtlas",
       "spriteName": "AddSlot"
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
     "name": "RwdItemWidget6",
     "position": [
      450,
      -160,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 96,
       "height": 96,
       "depth": 6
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
       "name": "ItemSprite",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 80,
         "height": 80,
         "depth": 7
        }
       ]
      },
      {
       "name": "NumberLabel",
       "position": [
        30,
        -30,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 40,
         "height": 20,
         "fontSize": 16,
         "depth": 8,
         "text": ""
        }
       ]
      }
     ]
    },
    {
     "name": "NameLabel6",
     "position": [
      450,
      -230,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 160,
       "height": 28,
       "fontSize": 20,
       "depth": 6,
       "text": "Defence"
      }
     ]
    },
    {
     "name": "RedSprite6",
     "position": [
      490,
      -120,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 20,
       "height": 20,
       "depth": 8,
       "atlas": "CommonAtlas",
       "spriteName": "RedPoint"
      }
     ]
    }
   ]
  },
  {
   "name": "CatchButton",
   "position": [
    700,
    -420,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 200,
     "height": 64,
     "depth": 5,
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
   "children": [
    {
     "name": "Label",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 180,
       "height": 30,
       "fontSize": 22,
       "depth": 6,
       "text": "Catch"
      }
     ]
    }
   ]
  }
 ]
}
