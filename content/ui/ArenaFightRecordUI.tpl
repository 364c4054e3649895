{
 "name": "ArenaFightRecordUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 75
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Modal"
  }
 ],
 "children": [
  {
   "name": "BgContainer",
   "position": [
    0,
    0,
    0
   ],
   "children": [
    {
     "name": "BlurButton",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UIWidget",
       "width": 1920,
       "height": 1080,
       "depth": 0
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
     "name": "Bg",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 1100,
       "height": 800,
       "depth": 1,
       "atlas": "CommonAtlas",
       "spriteName": "PanelBg"
      }
     ]
    },
    {
     "name": "TitleLabel",
     "position": [
      0,
      360,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 400,
       "height": 40,
       "depth": 3,
       "text": "Fight reports"
      }
     ]
    },
    {
     "name": "CloseButton",
     "position": [
      510,
      360,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 60,
       "height": 60,
       "depth": 4,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonClose"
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
   "name": "TabContainer",
   "position": [
    -400,
    300,
    0
   ],
   "children": [
    {
     "name": "TabButton1",
     "position": [
      -60,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 120,
       "height": 50,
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
         "width": 100,
         "height": 30,
         "depth": 7,
         "text": "Defence"
        }
       ]
      },
      {
       "name": "SelectSprite",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 120,
         "height": 50,
         "depth": 6,
         "atlas": "CommonAtlas",
         "spriteName": "TabSelect"
        }
       ]
      }
     ]
    },
    {
     "name": "TabButton2",
     "position": [
      70,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 120,
       "height": 50,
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
         "width": 100,
         "height": 30,
         "depth": 7,
         "text": "Attack"
        }
       ]
      },
      {
       "name": "SelectSprite",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 120,
         "height": 50,
         "depth": 6,
         "atlas": "CommonAtlas",
         "spriteName": "TabSelect"
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "DefendRecordScrollView",
   "position": [
    -5,
    -65,
    0
   ],
   "components": [
    {
     "type": "UIPanel",
     "depth": 61,
     "clipping": "SoftClip",
     "clipCenter": [
      0,
      0
     ],
     "clipSize": [
      1020,
      560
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
     "position": [
      0,
      220,
      0
     ],
     "components": [
      {
       "type": "UIGrid",
       "arrangement": "Vertical",
       "cellHeight": 130,
       "cellWidth": 1000,
       "sorting": "None"
      }
     ]
    },
    {
     "name": "RecordWidget",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UIWidget",
       "width": 1000,
       "height": 120,
       "depth": 62
      }
     ],
     "children": [
      {
       "name": "LeftPlayerHeadWidget",
       "position": [
        -380,
        0,
        0
       ],
       "children": [
        {
         "name": "HeadBgSprite",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "depth": 4,
           "atlas": "CommonAtlas",
           "spriteName": "HeadBg"
          }
         ],
         "children": [
          {
           "name": "HeadSprite",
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
             "depth": 5,
             "atlas": "CommonAtlas",
             "spriteName": "HeadIcon_1"
            }
           ]
          }
         ]
        },
        {
         "name": "LvTitleLabel",
         "position": [
          90,
          20,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 60,
           "height": 30,
           "depth": 64,
           "text": "Lv"
          }
         ],
         "children": [
          {
           "name": "LvLabel",
           "position": [
            50,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "width": 60,
             "height": 30,
             "depth": 64,
             "text": ""
            }
           ]
          }
         ]
        },
        {
         "name": "NameLabel",
         "position": [
          150,
          -20,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 200,
           "height": 30,
           "depth": 64,
           "text": ""
          }
         ]
        }
       ]
      },
      {
       "name": "RightPlayerHeadWidget",
       "position": [
        180,
        0,
        0
       ],
       "children": [
        {
         "name": "HeadBgSprite",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "depth": 4,
           "atlas": "CommonAtlas",
           "spriteName": "HeadBg"
          }
         ],
         "children": [
          {
           "name": "HeadSprite",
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
             "depth": 5,
             "atlas": "CommonAtlas",
             "spriteName": "HeadIcon_1"
            }
           ]
          }
         ]
        },
        {
         "name": "LvTitleLabel",
         "position": [
          90,
          20,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 60,
           "height": 30,
           "depth": 64,
           "text": "Lv"
          }
         ],
         "children": [
          {
           "name": "LvLabel",
           "position": [
            50,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "width": 60,
             "height": 30,
             "depth": 64,
             "text": ""
            }
           ]
          }
         ]
        },
        {
         "name": "NameLabel",
         "position": [
          150,
          -20,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 200,
           "height": 30,
           "depth": 64,
           "text": ""
          }
         ]
        }
       ]
      },
      {
       "name": "WinOrLoseWidget",
       "position": [
        -40,
        0,
        0
       ],
       "children": [
        {
         "name": "WinSprite",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 60,
           "depth": 65,
           "atlas": "CommonAtlas",
           "spriteName": "ArenaWin"
          }
         ]
        },
        {
         "name": "LoseSprite",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 60,
           "depth": 65,
           "atlas": "CommonAtlas",
           "spriteName": "ArenaLose"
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
   "name": "AttackRecordScrollView",
   "position": [
    0,
    0,
    0
   ],
   "components": [
    {
     "type": "UIPanel",
     "depth": 60,
     "clipping": "SoftClip",
     "clipCenter": [
      0,
      0
     ],
     "clipSize": [
      1020,
      560
     ]
    }
   ]
  },
  {
   "name": "NoDefendRecordWidget",
   "position": [
    0,
    -60,
    0
   ],
   "components": [
    {
     "type": "UILabel",
     "width": 400,
     "height": 40,
     "depth": 63,
     "text": "No reports yet"
    }
   ]
  }
 ]
}
