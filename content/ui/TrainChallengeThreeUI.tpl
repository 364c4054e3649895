{
 "name": "TrainChallengeThreeUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 45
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
       "type": "UIWidget",
       "width": 1920,
       "height": 1080,
       "depth": 45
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
       "width": 1500,
       "height": 900,
       "depth": 46,
       "atlas": "CommonAtlas",
       "spriteName": "PanelBg"
      }
     ]
    },
    {
     "name": "CloseButton",
     "position": [
      720,
      420,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 60,
       "height": 60,
       "depth": 48,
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
       "components": [
        {
         "type": "UILabel",
         "width": 40,
         "height": 30,
         "depth": 49,
         "text": "X",
         "fontSize": 20
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "NewScrollView",
   "position": [
    0,
    60,
    0
   ],
   "components": [
    {
     "type": "UIPanel",
     "depth": 50,
     "clipping": "SoftClip",
     "clipSize": [
      700,
      760
     ]
    },
    {
     "type": "UIScrollView",
     "movement": "Vertical"
    }
   ],
   "children": [
    {
     "name": "Widget",
     "components": [
      {
       "type": "UIWidget",
       "width": 660,
       "height": 160,
       "depth": 10
      }
     ],
     "children": [
      {
       "name": "BgSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 660,
         "height": 160,
         "depth": 10,
         "atlas": "CommonAtlas",
         "spriteName": "PanelBg"
        }
       ]
      },
      {
       "name": "HeadTexture",
       "position": [
        -250,
        0,
        0
       ],
       "components": [
        {
         "type": "UITexture",
         "width": 150,
         "height": 150,
         "depth": 12
        }
       ]
      },
      {
       "name": "NewLabel",
       "position": [
        0,
        40,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 360,
         "height": 30,
         "depth": 14,
         "text": ""
        }
       ]
      },
      {
       "name": "ResultWinSprite",
       "position": [
        250,
        30,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 80,
         "height": 80,
         "depth": 15,
         "atlas": "ui_challenge",
         "spriteName": "result_win"
        }
       ],
       "active": false
      },
      {
       "name": "ResultLoserSprite",
       "position": [
        250,
        30,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 80,
         "height": 80,
         "depth": 15,
         "atlas": "ui_challenge",
         "spriteName": "result_lose"
        }
       ],
       "active": false
      },
      {
       "name": "AwardButton",
       "position": [
        250,
        -40,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 120,
         "height": 50,
         "depth": 14,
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
           "depth": 16,
           "text": "Rewards"
          }
         ]
        }
       ]
      },
      {
       "name": "PetContainer",
       "position": [
        80,
        0,
        0
       ],
       "children": [
        {
         "name": "Pet1",
         "position": [
          -150,
          -50,
          0
         ],
         "children": [
          {
           "name": "PetHeadSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 50,
             "height": 50,
             "depth": 14
            }
           ],
           "active": false
          },
          {
           "name": "UnknownSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 50,
             "height": 50,
             "depth": 14,
             "atlas": "ui_challenge",
             "spriteName": "pet_unknown"
            }
           ]
          }
         ]
        },
        {
         "name": "Pet2",
         "position": [
          -90,
          -50,
          0
         ],
         "children": [
          {
           "name": "PetHeadSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 50,
             "height": 50,
             "depth": 14
            }
           ],
           "active": false
          },
          {
           "name": "UnknownSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 50,
             "height": 50,
             "depth": 14,
             "atlas": "ui_challenge",
             "spriteName": "pet_unknown"
            }
           ]
          }
         ]
        },
        {
         "name": "Pet3",
         "position": [
          -30,
          -50,
          0
         ],
         "children": [
          {
           "name": "PetHeadSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 50,
             "height": 50,
             "depth": 14
            }
           ],
           "active": false
          },
          {
           "name": "UnknownSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 50,
             "height": 50,
             "depth": 14,
             "atlas": "ui_challenge",
             "spriteName": "pet_unknown"
            }
           ]
          }
         ]
        },
        {
         "name": "Pet4",
         "position": [
          30,
          -50,
          0
         ],
         "children": [
          {
           "name": "PetHeadSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 50,
             "height": 50,
             "depth": 14
            }
           ],
           "active": false
          },
          {
           "name": "UnknownSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 50,
             "height": 50,
             "depth": 14,
             "atlas": "ui_challenge",
             "spriteName": "pet_unknown"
            }
           ]
          }
         ]
        },
        {
         "name": "Pet5",
         "position": [
          90,
          -50,
          0
         ],
         "children": [
          {
           "name": "PetHeadSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 50,
             "height": 50,
             "depth": 14
            }
           ],
           "active": false
          },
          {
           "name": "UnknownSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 50,
             "height": 50,
             "depth": 14,
             "atlas": "ui_challenge",
             "spriteName": "pet_unknown"
            }
           ]
          }
         ]
        },
        {
         "name": "Pet6",
         "position": [
          150,
          -50,
          0
         ],
         "children": [
          {
           "name": "PetHeadSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 50,
             "height": 50,
             "depth": 14
            }
           ],
           "active": false
          },
          {
           "name": "UnknownSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 50,
             "height": 50,
             "depth": 14,
             "atlas": "ui_challenge",
             "spriteName": "pet_unknown"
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
     "name": "Grid",
     "position": [
      0,
      300,
      0
     ],
     "components": [
      {
       "type": "UIGrid",
       "cellWidth": 680,
       "cellHeight": 270,
       "maxPerLine": 1
      }
     ]
    }
   ]
  },
  {
   "name": "DownContainer",
   "position": [
    0,
    -400,
    0
   ],
   "children": [
    {
     "name": "PlanNumLabel",
     "position": [
      -200,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 200,
       "height": 36,
       "depth": 56,
       "text": ""
      }
     ]
    },
    {
     "name": "TroopsButton",
     "position": [
      200,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 200,
       "height": 70,
       "depth": 56,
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
         "depth": 58,
         "text": "Team"
        }
       ]
      }
     ]
    }
   ]
  }
 ]
}