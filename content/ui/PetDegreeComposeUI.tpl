{
 "name": "PetDegreeComposeUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 66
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
     "position": [
      400,
      300,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow",
       "width": 120,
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
       "name": "Label",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "Close",
         "width": 140,
         "height": 30
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "LeftContainer",
   "position": [
    -250,
    0,
    0
   ],
   "children": [
    {
     "name": "SynthesisBody",
     "position": [
      0,
      0,
      0
     ],
     "children": [
      {
       "name": "ItemTarget",
       "position": [
        0,
        150,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "",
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
           "atlas": "CommonAtlas",
           "spriteName": "ItemBg",
           "width": 100,
           "height": 100
          }
         ]
        },
        {
         "name": "ItemSprite",
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "",
           "width": 90,
           "height": 90
          }
         ]
        },
        {
         "name": "NumberLabel",
         "position": [
          30,
          -35,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 80,
           "height": 24
          }
         ]
        },
        {
         "name": "QualitySprite",
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "",
           "width": 100,
           "height": 100
          }
         ]
        },
        {
         "name": "PiecesSprite",
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "",
           "width": 30,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "FragmentContainer",
       "position": [
        0,
        -120,
        0
       ],
       "children": [
        {
         "name": "Item1Fragment",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "",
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
             "atlas": "CommonAtlas",
             "spriteName": "ItemBg",
             "width": 100,
             "height": 100
            }
           ]
          },
          {
           "name": "ItemSprite",
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "",
             "width": 90,
             "height": 90
            }
           ]
          },
          {
           "name": "NumberLabel",
           "position": [
            30,
            -35,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 24
            }
           ]
          },
          {
           "name": "QualitySprite",
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "",
             "width": 100,
             "height": 100
            }
           ]
          },
          {
           "name": "PiecesSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "",
             "width": 30,
             "height": 30
            }
           ]
          }
         ]
        },
        {
         "name": "Item2Fragment",
         "position": [
          150,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "",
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
             "atlas": "CommonAtlas",
             "spriteName": "ItemBg",
             "width": 100,
             "height": 100
            }
           ]
          },
          {
           "name": "ItemSprite",
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "",
             "width": 90,
             "height": 90
            }
           ]
          },
          {
           "name": "NumberLabel",
           "position": [
            30,
            -35,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 24
            }
           ]
          },
          {
           "name": "QualitySprite",
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "",
             "width": 100,
             "height": 100
            }
           ]
          },
          {
           "name": "PiecesSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "",
             "width": 30,
             "height": 30
            }
           ]
          }
         ]
        },
        {
         "name": "Item3Fragment",
         "position": [
          300,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "",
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
             "atlas": "CommonAtlas",
             "spriteName": "ItemBg",
             "width": 100,
             "height": 100
            }
           ]
          },
          {
           "name": "ItemSprite",
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "",
             "width": 90,
             "height": 90
            }
           ]
          },
          {
           "name": "NumberLabel",
           "position": [
            30,
            -35,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 24
            }
           ]
          },
          {
           "name": "QualitySprite",
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "",
             "width": 100,
             "height": 100
            }
           ]
          },
          {
           "name": "PiecesSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "",
             "width": 30,
             "height": 30
            }
           ]
          }
         ]
        },
        {
         "name": "Item4Fragment",
         "position": [
          450,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "",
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
             "atlas": "CommonAtlas",
             "spriteName": "ItemBg",
             "width": 100,
             "height": 100
            }
           ]
          },
          {
           "name": "ItemSprite",
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "",
             "width": 90,
             "height": 90
            }
           ]
          },
          {
           "name": "NumberLabel",
           "position": [
            30,
            -35,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 24
            }
           ]
          },
          {
           "name": "QualitySprite",
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "",
             "width": 100,
             "height": 100
            }
           ]
          },
          {
           "name": "PiecesSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "",
             "width": 30,
             "height": 30
            }
           ]
          }
         ]
        },
        {
         "name": "Item5Fragment",
         "position": [
          600,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "",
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
             "atlas": "CommonAtlas",
             "spriteName": "ItemBg",
             "width": 100,
             "height": 100
            }
           ]
          },
          {
           "name": "ItemSprite",
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "",
             "width": 90,
             "height": 90
            }
           ]
          },
          {
           "name": "NumberLabel",
           "position": [
            30,
            -35,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 24
            }
           ]
          },
          {
           "name": "QualitySprite",
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "",
             "width": 100,
             "height": 100
            }
           ]
          },
          {
           "name": "PiecesSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "",
             "width": 30,
             "height": 30
            }
           ]
          }
         ]
        }
       ]
      },
      {
       "name": "SynthesisButton",
       "position": [
        0,
        -280,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "width": 160,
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
         "name": "Label",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "Compose",
           "width": 140,
           "height": 30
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
   "name": "RightContainer",
   "position": [
    350,
    0,
    0
   ],
   "children": [
    {
     "name": "ItemDetailBody",
     "position": [
      0,
      0,
      0
     ],
     "children": [
      {
       "name": "RwdItemWidget",
       "position": [
        0,
        150,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "",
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
           "atlas": "CommonAtlas",
           "spriteName": "ItemBg",
           "width": 100,
           "height": 100
          }
         ]
        },
        {
         "name": "ItemSprite",
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "",
           "width": 90,
           "height": 90
          }
         ]
        },
        {
         "name": "NumberLabel",
         "position": [
          30,
          -35,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 80,
           "height": 24
          }
         ]
        },
        {
         "name": "QualitySprite",
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "",
           "width": 100,
           "height": 100
          }
         ]
        },
        {
         "name": "PiecesSprite",
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "",
           "width": 30,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "NameLabel",
       "position": [
        0,
        60,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 300,
         "height": 30
        }
       ]
      },
      {
       "name": "NumberLabel",
       "position": [
        0,
        20,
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
       "name": "DescLabel",
       "position": [
        0,
        -60,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 400,
         "height": 80
        }
       ]
      }
     ]
    }
   ]
  }
 ]
}
