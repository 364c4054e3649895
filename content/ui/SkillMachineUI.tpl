{
 "name": "SkillMachineUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 55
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
       "height": 80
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
      300,
      0
     ]
    }
   ]
  },
  {
   "name": "LeftContainer",
   "position": [
    -300,
    0,
    0
   ],
   "children": [
    {
     "name": "SkillInfoLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 360,
       "height": 30
      }
     ],
     "position": [
      0,
      60,
      0
     ]
    },
    {
     "name": "LearnButton",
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
     "position": [
      0,
      -220,
      0
     ]
    }
   ]
  },
  {
   "name": "RightContainer",
   "position": [
    220,
    0,
    0
   ],
   "children": [
    {
     "name": "Scroll View",
     "components": [
      {
       "type": "UIPanel",
       "depth": 1,
       "clipping": "SoftClip",
       "clipSize": [
        440,
        520
       ]
      },
      {
       "type": "UIScrollView",
       "movement": "Vertical"
      }
     ],
     "children": [
      {
       "name": "Table",
       "position": [
        0,
        200,
        0
       ],
       "components": [
        {
         "type": "UITable",
         "columns": 1
        }
       ]
      }
     ]
    },
    {
     "name": "SkillWidget",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "FightAttrAtlas",
       "spriteName": "Petdy1",
       "width": 420,
       "height": 110,
       "depth": 1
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
       "name": "NameLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 200,
         "height": 30
        }
       ],
       "position": [
        -80,
        30,
        0
       ]
      },
      {
       "name": "AttrLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 100,
         "height": 30
        }
       ],
       "position": [
        120,
        30,
        0
       ]
      },
      {
       "name": "CategorySprite",
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "width": 60,
         "height": 30,
         "depth": 2
        }
       ],
       "position": [
        170,
        30,
        0
       ]
      },
      {
       "name": "PowerTitleLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 80,
         "height": 30
        }
       ],
       "position": [
        -150,
        -20,
        0
       ],
       "children": [
        {
         "name": "PowerLabel",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 60,
           "height": 30
          }
         ],
         "position": [
          70,
          0,
          0
         ]
        }
       ]
      },
      {
       "name": "HitRateTitleLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 80,
         "height": 30
        }
       ],
       "position": [
        -10,
        -20,
        0
       ],
       "children": [
        {
         "name": "HitRateLabel",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 60,
           "height": 30
          }
         ],
         "position": [
          70,
          0,
          0
         ]
        }
       ]
      },
      {
       "name": "PPTitleLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 80,
         "height": 30
        }
       ],
       "position": [
        120,
        -20,
        0
       ],
       "children": [
        {
         "name": "PPNumberLabel",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 60,
           "height": 30
          }
         ],
         "position": [
          70,
          0,
          0
         ]
        }
       ]
      },
      {
       "name": "CheckSprite",
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "width": 420,
         "height": 110,
         "depth": 3
        }
       ]
      },
      {
       "name": "MaskSprite",
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "width": 420,
         "height": 110,
         "depth": 4
        }
       ]
      }
     ]
    },
    {
     "name": "NoSkillMachineContainer",
     "children": [
      {
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 300,
         "height": 30
        }
       ]
      }
     ]
    }
   ]
  }
 ]
}
