{
 "name": "FightDialogUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 45
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Center",
   "IsHasModal": false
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
      }
     ]
    },
    {
     "name": "EmoticonContainer",
     "position": [
      0,
      140,
      0
     ],
     "children": [
      {
       "name": "EmoticonBtn1",
       "position": [
        -240,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 90,
         "height": 90,
         "atlas": "FightAtlas",
         "spriteName": "FightDialogUI_1"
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
       "name": "EmoticonBtn2",
       "position": [
        -120,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 90,
         "height": 90,
         "atlas": "FightAtlas",
         "spriteName": "FightDialogUI_2"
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
       "name": "EmoticonBtn3",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 90,
         "height": 90,
         "atlas": "FightAtlas",
         "spriteName": "FightDialogUI_3"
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
       "name": "EmoticonBtn4",
       "position": [
        120,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 90,
         "height": 90,
         "atlas": "FightAtlas",
         "spriteName": "FightDialogUI_4"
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
       "name": "EmoticonBtn5",
       "position": [
        240,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 90,
         "height": 90,
         "atlas": "FightAtlas",
         "spriteName": "FightDialogUI_5"
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ]
      }
     ]
    },
    {
     "name": "DialogContainer",
     "position": [
      0,
      20,
      0
     ],
     "children": [
      {
       "name": "DialogBtn1",
       "position": [
        -320,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 300,
         "height": 56,
         "atlas": "FightAtlas",
         "spriteName": "DialogBtnBg"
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
           "width": 280,
           "height": 30,
           "fontSize": 22
          }
         ]
        }
       ]
      },
      {
       "name": "DialogBtn2",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 300,
         "height": 56,
         "atlas": "FightAtlas",
         "spriteName": "DialogBtnBg"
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
           "width": 280,
           "height": 30,
           "fontSize": 22
          }
         ]
        }
       ]
      },
      {
       "name": "DialogBtn3",
       "position": [
        320,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 300,
         "height": 56,
         "atlas": "FightAtlas",
         "spriteName": "DialogBtnBg"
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
           "width": 280,
           "height": 30,
           "fontSize": 22
          }
         ]
        }
       ]
      },
      {
       "name": "DialogBtn4",
       "position": [
        -320,
        -70,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 300,
         "height": 56,
         "atlas": "FightAtlas",
         "spriteName": "DialogBtnBg"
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
           "width": 280,
           "height": 30,
           "fontSize": 22
          }
         ]
        }
       ]
      },
      {
       "name": "DialogBtn5",
       "position": [
        0,
        -70,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 300,
         "height": 56,
         "atlas": "FightAtlas",
         "spriteName": "DialogBtnBg"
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
           "width": 280,
           "height": 30,
           "fontSize": 22
          }
         ]
        }
       ]
      },
      {
       "name": "DialogBtn6",
       "position": [
        320,
        -70,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 300,
         "height": 56,
         "atlas": "FightAtlas",
         "spriteName": "DialogBtnBg"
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
           "width": 280,
           "height": 30,
           "fontSize": 22
          }
         ]
        }
       ]
      },
      {
       "name": "DialogBtn7",
       "position": [
        -320,
        -140,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 300,
         "height": 56,
         "atlas": "FightAtlas",
         "spriteName": "DialogBtnBg"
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
           "width": 280,
           "height": 30,
           "fontSize": 22
          }
         ]
        }
       ]
      },
      {
       "name": "DialogBtn8",
       "position": [
        0,
        -140,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 300,
         "height": 56,
         "atlas": "FightAtlas",
         "spriteName": "DialogBtnBg"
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
           "width": 280,
           "height": 30,
           "fontSize": 22
          }
         ]
        }
       ]
      },
      {
       "name": "DialogBtn9",
       "position": [
        320,
        -140,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 300,
         "height": 56,
         "atlas": "FightAtlas",
         "spriteName": "DialogBtnBg"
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
           "width": 280,
           "height": 30,
           "fontSize": 22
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
