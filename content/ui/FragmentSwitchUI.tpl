{
 "name": "FragmentSwitchUI",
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
   "children": [
    {
     "name": "BlurButton",
     "components": [
      {
       "type": "UISprite",
       "width": 1920,
       "height": 1080,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow",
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
     "name": "BackBgSperite",
     "components": [
      {
       "type": "UISprite",
       "width": 900,
       "height": 640,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow",
       "depth": 0
      }
     ],
     "children": [
      {
       "name": "CloseButton",
       "position": [
        420,
        300,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 80,
         "height": 80,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "depth": 1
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
    }
   ]
  },
  {
   "name": "LeftContainer",
   "children": [
    {
     "name": "TopContainer",
     "position": [
      0,
      150,
      0
     ],
     "children": [
      {
       "name": "RwdItemWidget1",
       "position": [
        -150,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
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
         "position": [
          0,
          0,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100
          }
         ]
        },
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
           "width": 90,
           "height": 90
          }
         ]
        },
        {
         "name": "QualitySprite",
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
           "atlas": "UI1Atlas",
           "spriteName": "djk1"
          }
         ]
        },
        {
         "name": "PiecesSprite",
         "position": [
          -35,
          35,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 30,
           "height": 30
          }
         ]
        },
        {
         "name": "NumberLabel",
         "position": [
          20,
          -35,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 80,
           "height": 24,
           "fontSize": 20
          }
         ]
        },
        {
         "name": "NameLabel",
         "position": [
          0,
          -70,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 120,
           "height": 24,
           "fontSize": 18
          }
         ]
        }
       ]
      },
      {
       "name": "RwdItemWidget2",
       "position": [
        150,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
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
         "position": [
          0,
          0,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100
          }
         ]
        },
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
           "width": 90,
           "height": 90
          }
         ]
        },
        {
         "name": "QualitySprite",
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
           "atlas": "UI1Atlas",
           "spriteName": "djk1"
          }
         ]
        },
        {
         "name": "PiecesSprite",
         "position": [
          -35,
          35,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 30,
           "height": 30
          }
         ]
        },
        {
         "name": "NumberLabel",
         "position": [
          20,
          -35,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 80,
           "height": 24,
           "fontSize": 20
          }
         ]
        },
        {
         "name": "NameLabel",
         "position": [
          0,
          -70,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 120,
           "height": 24,
           "fontSize": 18
          }
         ]
        }
       ]
      },
      {
       "name": "ItemNameLabel1",
       "position": [
        -150,
        -80,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 200,
         "height": 30
        }
       ]
      },
      {
       "name": "ItemNameLabel2",
       "position": [
        150,
        -80,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 200,
         "height": 30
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
       "name": "MinusButton",
       "position": [
        -150,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 60,
         "height": 60,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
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
         "name": "Label",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "-",
           "width": 40,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "NumLabel",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 120,
         "height": 30
        }
       ]
      },
      {
       "name": "AddButton",
       "position": [
        150,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 60,
         "height": 60,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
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
         "name": "Label",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "+",
           "width": 40,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "MaxButton",
       "position": [
        250,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 80,
         "height": 60,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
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
         "name": "Label",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "Max",
           "width": 60,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "ConverButton",
       "position": [
        0,
        -200,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 160,
         "height": 60,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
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
         "name": "Label",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "Switch",
           "width": 140,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "NeedBody",
       "position": [
        0,
        -90,
        0
       ],
       "children": [
        {
         "name": "RwdItemWidget",
         "position": [
          -120,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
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
           "position": [
            0,
            0,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 100,
             "height": 100
            }
           ]
          },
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
             "width": 90,
             "height": 90
            }
           ]
          },
          {
           "name": "QualitySprite",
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
             "atlas": "UI1Atlas",
             "spriteName": "djk1"
            }
           ]
          },
          {
           "name": "PiecesSprite",
           "position": [
            -35,
            35,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 30,
             "height": 30
            }
           ]
          },
          {
           "name": "NumberLabel",
           "position": [
            20,
            -35,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 24,
             "fontSize": 20
            }
           ]
          },
          {
           "name": "NameLabel",
           "position": [
            0,
            -70,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 120,
             "height": 24,
             "fontSize": 18
            }
           ]
          }
         ]
        },
        {
         "name": "ExpendLabel",
         "position": [
          60,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 260,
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
 ]
}
