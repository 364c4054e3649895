{
 "name": "FightBagUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 40
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Center"
  }
 ],
 "children": [
  {
   "name": "Container",
   "children": [
    {
     "name": "BgContainer",
     "children": [
      {
       "name": "BlurButton",
       "components": [
        {
         "type": "UIWidget",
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
       "name": "BgSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 1100,
         "height": 640,
         "atlas": "FightAtlas",
         "spriteName": "BagBg"
        }
       ]
      }
     ]
    },
    {
     "name": "TabContainer",
     "children": [
      {
       "name": "TabButton1",
       "position": [
        -420,
        260,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 180,
         "height": 60,
         "atlas": "FightAtlas",
         "spriteName": "TabBg"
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
         "name": "SelectedSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 180,
           "height": 60,
           "atlas": "FightAtlas",
           "spriteName": "TabOn"
          }
         ]
        },
        {
         "name": "UnSelectedSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 180,
           "height": 60,
           "atlas": "FightAtlas",
           "spriteName": "TabOff"
          }
         ]
        }
       ]
      },
      {
       "name": "TabButton2",
       "position": [
        -220,
        260,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 180,
         "height": 60,
         "atlas": "FightAtlas",
         "spriteName": "TabBg"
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
         "name": "SelectedSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 180,
           "height": 60,
           "atlas": "FightAtlas",
           "spriteName": "TabOn"
          }
         ]
        },
        {
         "name": "UnSelectedSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 180,
           "height": 60,
           "atlas": "FightAtlas",
           "spriteName": "TabOff"
          }
         ]
        }
       ]
      },
      {
       "name": "TabButton3",
       "position": [
        -20,
        260,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 180,
         "height": 60,
         "atlas": "FightAtlas",
         "spriteName": "TabBg"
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
         "name": "SelectedSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 180,
           "height": 60,
           "atlas": "FightAtlas",
           "spriteName": "TabOn"
          }
         ]
        },
        {
         "name": "UnSelectedSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 180,
           "height": 60,
           "atlas": "FightAtlas",
           "spriteName": "TabOff"
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "BagScrollView",
     "position": [
      -220,
      -20,
      0
     ],
     "components": [
      {
       "type": "UIPanel",
       "clipping": "SoftClip",
       "clipSize": [
        560,
        480
       ]
      },
      {
       "type": "UIScrollView",
       "movement": "Vertical"
      }
     ],
     "children": [
      {
       "name": "Grid",
       "components": [
        {
         "type": "UIGrid",
         "arrangement": "Horizontal",
         "maxPerLine": 4,
         "cellWidth": 135,
         "cellHeight": 150
        }
       ]
      },
      {
       "name": "ItemButton",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 110,
         "height": 110,
         "atlas": "FightAtlas",
         "spriteName": "WuPin_BeiJing"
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
           "width": 110,
           "height": 110,
           "atlas": "UI1Atlas",
           "spriteName": "djk1"
          }
         ]
        },
        {
         "name": "ItemSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 90,
           "height": 90
          }
         ]
        },
        {
         "name": "NameLabel",
         "position": [
          0,
          -69,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 110,
           "height": 24,
           "fontSize": 18
          }
         ]
        },
        {
         "name": "NumberLabel",
         "position": [
          35,
          -41,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 50,
           "height": 22,
           "fontSize": 18
          }
         ]
        },
        {
         "name": "SelectSprite",
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 116,
           "height": 116,
           "atlas": "UI1Atlas",
           "spriteName": "Selected"
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "ItemDesContainer",
     "position": [
      300,
      0,
      0
     ],
     "active": false,
     "children": [
      {
       "name": "ItemButton",
       "position": [
        0,
        150,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 130,
         "height": 130,
         "atlas": "FightAtlas",
         "spriteName": "WuPin_BeiJing"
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
           "width": 130,
           "height": 130,
           "atlas": "UI1Atlas",
           "spriteName": "djk1"
          }
         ]
        },
        {
         "name": "ItemSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 110,
           "height": 110
          }
         ]
        },
        {
         "name": "NameLabel",
         "position": [
          0,
          -79,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 130,
           "height": 24,
           "fontSize": 18
          }
         ]
        },
        {
         "name": "NumberLabel",
         "position": [
          45,
          -51,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 50,
           "height": 22,
           "fontSize": 18
          }
         ]
        },
        {
         "name": "SelectSprite",
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 136,
           "height": 136,
           "atlas": "UI1Atlas",
           "spriteName": "Selected"
          }
         ]
        }
       ]
      },
      {
       "name": "DesLabel",
       "position": [
        0,
        -20,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 360,
         "height": 160,
         "fontSize": 22
        }
       ]
      },
      {
       "name": "UseButton",
       "position": [
        0,
        -200,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 200,
         "height": 70,
         "atlas": "FightAtlas",
         "spriteName": "UseButtonBg"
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
           "fontSize": 24
          }
         ]
        }
       ]
      }
     ]
    }
   ]
  }
 ]
}
