{
 "name": "WorldMapUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 20
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Center"
  }
 ],
 "children": [
  {
   "name": "BgSprite",
   "components": [
    {
     "type": "UISprite",
     "width": 1920,
     "height": 1080,
     "spriteName": "WorldMap_Bg"
    }
   ]
  },
  {
   "name": "SceneIconContainer",
   "components": [
    {
     "type": "UIWidget",
     "width": 1600,
     "height": 800
    }
   ],
   "children": [
    {
     "name": "LargeCityContainer",
     "components": [],
     "children": [
      {
       "name": "1000",
       "position": [
        -600,
        260,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 120,
         "height": 120,
         "spriteName": "WorldMap_City"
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
         "name": "BoxButton",
         "position": [
          60,
          60,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 40,
           "spriteName": "WorldMap_Box"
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
       "name": "1001",
       "position": [
        -470,
        260,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 120,
         "height": 120,
         "spriteName": "WorldMap_City"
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
         "name": "BoxButton",
         "position": [
          60,
          60,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 40,
           "spriteName": "WorldMap_Box"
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
       "name": "1002",
       "position": [
        -340,
        260,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 120,
         "height": 120,
         "spriteName": "WorldMap_City"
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
         "name": "BoxButton",
         "position": [
          60,
          60,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 40,
           "spriteName": "WorldMap_Box"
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
       "name": "1003",
       "position": [
        -210,
        260,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 120,
         "height": 120,
         "spriteName": "WorldMap_City"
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
         "name": "BoxButton",
         "position": [
          60,
          60,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 40,
           "spriteName": "WorldMap_Box"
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
       "name": "1004",
       "position": [
        -80,
        260,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 120,
         "height": 120,
         "spriteName": "WorldMap_City"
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
         "name": "BoxButton",
         "position": [
          60,
          60,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 40,
           "spriteName": "WorldMap_Box"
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
       "name": "1005",
       "position": [
        50,
        260,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 120,
         "height": 120,
         "spriteName": "WorldMap_City"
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
         "name": "BoxButton",
         "position": [
          60,
          60,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 40,
           "spriteName": "WorldMap_Box"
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
       "name": "1006",
       "position": [
        180,
        260,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 120,
         "height": 120,
         "spriteName": "WorldMap_City"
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
         "name": "BoxButton",
         "position": [
          60,
          60,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 40,
           "spriteName": "WorldMap_Box"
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
       "name": "1007",
       "position": [
        310,
        260,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 120,
         "height": 120,
         "spriteName": "WorldMap_City"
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
         "name": "BoxButton",
         "position": [
          60,
          60,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 40,
           "spriteName": "WorldMap_Box"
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
       "name": "1008",
       "position": [
        440,
        260,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 120,
         "height": 120,
         "spriteName": "WorldMap_City"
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
         "name": "BoxButton",
         "position": [
          60,
          60,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 40,
           "spriteName": "WorldMap_Box"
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
       "name": "1009",
       "position": [
        570,
        260,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 120,
         "height": 120,
         "spriteName": "WorldMap_City"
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
         "name": "BoxButton",
         "position": [
          60,
          60,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 40,
           "spriteName": "WorldMap_Box"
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
     "name": "RoadContainer",
     "components": [],
     "children": [
      {
       "name": "2000",
       "position": [
        -660,
        40,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 70,
         "height": 70,
         "spriteName": "WorldMap_Road"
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
         "name": "BoxButton",
         "position": [
          35,
          35,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 40,
           "spriteName": "WorldMap_Box"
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
       "name": "2001",
       "position": [
        -540,
        40,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 70,
         "height": 70,
         "spriteName": "WorldMap_Road"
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
         "name": "BoxButton",
         "position": [
          35,
          35,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 40,
           "spriteName": "WorldMap_Box"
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
       "name": "2002",
       "position": [
        -420,
        40,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 70,
         "height": 70,
         "spriteName": "WorldMap_Road"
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
         "name": "BoxButton",
         "position": [
          35,
          35,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 40,
           "spriteName": "WorldMap_Box"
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
       "name": "2003",
       "position": [
        -300,
        40,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 70,
         "height": 70,
         "spriteName": "WorldMap_Road"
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
         "name": "BoxButton",
         "position": [
          35,
          35,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 40,
           "spriteName": "WorldMap_Box"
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
       "name": "2004",
       "position": [
        -180,
        40,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 70,
         "height": 70,
         "spriteName": "WorldMap_Road"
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
         "name": "BoxButton",
         "position": [
          35,
          35,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 40,
           "spriteName": "WorldMap_Box"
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
       "name": "2005",
       "position": [
        -60,
        40,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 70,
         "height": 70,
         "spriteName": "WorldMap_Road"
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
         "name": "BoxButton",
         "position": [
          35,
          35,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 40,
           "spriteName": "WorldMap_Box"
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
       "name": "2006",
       "position": [
        60,
        40,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 70,
         "height": 70,
         "spriteName": "WorldMap_Road"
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
         "name": "BoxButton",
         "position": [
          35,
          35,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 40,
           "spriteName": "WorldMap_Box"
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
       "name": "2007",
       "position": [
        180,
        40,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 70,
         "height": 70,
         "spriteName": "WorldMap_Road"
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
         "name": "BoxButton",
         "position": [
          35,
          35,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 40,
           "spriteName": "WorldMap_Box"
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
       "name": "2008",
       "position": [
        300,
        40,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 70,
         "height": 70,
         "spriteName": "WorldMap_Road"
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
         "name": "BoxButton",
         "position": [
          35,
          35,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 40,
           "spriteName": "WorldMap_Box"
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
       "name": "2009",
       "position": [
        420,
        40,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 70,
         "height": 70,
         "spriteName": "WorldMap_Road"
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
         "name": "BoxButton",
         "position": [
          35,
          35,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 40,
           "spriteName": "WorldMap_Box"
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
       "name": "2010",
       "position": [
        540,
        40,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 70,
         "height": 70,
         "spriteName": "WorldMap_Road"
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
         "name": "BoxButton",
         "position": [
          35,
          35,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 40,
           "spriteName": "WorldMap_Box"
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
       "name": "2011",
       "position": [
        -660,
        -220,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 70,
         "height": 70,
         "spriteName": "WorldMap_Road"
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
         "name": "BoxButton",
         "position": [
          35,
          35,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 40,
           "spriteName": "WorldMap_Box"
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
       "name": "2012",
       "position": [
        -540,
        -220,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 70,
         "height": 70,
         "spriteName": "WorldMap_Road"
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
         "name": "BoxButton",
         "position": [
          35,
          35,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 40,
           "spriteName": "WorldMap_Box"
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
       "name": "2013",
       "position": [
        -420,
        -220,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 70,
         "height": 70,
         "spriteName": "WorldMap_Road"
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
         "name": "BoxButton",
         "position": [
          35,
          35,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 40,
           "spriteName": "WorldMap_Box"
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
       "name": "2014",
       "position": [
        -300,
        -220,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 70,
         "height": 70,
         "spriteName": "WorldMap_Road"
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
         "name": "BoxButton",
         "position": [
          35,
          35,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 40,
           "spriteName": "WorldMap_Box"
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
       "name": "2015",
       "position": [
        -180,
        -220,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 70,
         "height": 70,
         "spriteName": "WorldMap_Road"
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
         "name": "BoxButton",
         "position": [
          35,
          35,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 40,
           "spriteName": "WorldMap_Box"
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
       "name": "2016",
       "position": [
        -60,
        -220,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 70,
         "height": 70,
         "spriteName": "WorldMap_Road"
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
         "name": "BoxButton",
         "position": [
          35,
          35,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 40,
           "spriteName": "WorldMap_Box"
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
       "name": "2017",
       "position": [
        60,
        -220,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 70,
         "height": 70,
         "spriteName": "WorldMap_Road"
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
         "name": "BoxButton",
         "position": [
          35,
          35,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 40,
           "spriteName": "WorldMap_Box"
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
       "name": "2018",
       "position": [
        180,
        -220,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 70,
         "height": 70,
         "spriteName": "WorldMap_Road"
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
         "name": "BoxButton",
         "position": [
          35,
          35,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 40,
           "spriteName": "WorldMap_Box"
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
       "name": "2019",
       "position": [
        300,
        -220,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 70,
         "height": 70,
         "spriteName": "WorldMap_Road"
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
         "name": "BoxButton",
         "position": [
          35,
          35,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 40,
           "spriteName": "WorldMap_Box"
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
       "name": "2020",
       "position": [
        420,
        -220,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 70,
         "height": 70,
         "spriteName": "WorldMap_Road"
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
         "name": "BoxButton",
         "position": [
          35,
          35,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 40,
           "spriteName": "WorldMap_Box"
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
       "name": "2021",
       "position": [
        540,
        -220,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 70,
         "height": 70,
         "spriteName": "WorldMap_Road"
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
         "name": "BoxButton",
         "position": [
          35,
          35,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 40,
           "spriteName": "WorldMap_Box"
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
     "name": "SelectedSprite",
     "active": false,
     "components": [
      {
       "type": "UISprite",
       "width": 140,
       "height": 140,
       "spriteName": "WorldMap_Selected"
      }
     ]
    },
    {
     "name": "PlayerPosSprite",
     "active": false,
     "components": [
      {
       "type": "UISprite",
       "width": 48,
       "height": 48,
       "spriteName": "WorldMap_PlayerPos"
      }
     ]
    },
    {
     "name": "PetPosSprite",
     "active": false,
     "components": [
      {
       "type": "UISprite",
       "width": 48,
       "height": 48,
       "spriteName": "WorldMap_PetPos"
      }
     ]
    },
    {
     "name": "NamePosGO",
     "active": false,
     "components": [
      {
       "type": "UIWidget",
       "width": 160,
       "height": 36
      }
     ],
     "children": [
      {
       "name": "NameLabel",
       "position": [
        0,
        -50,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "fontSize": 20
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "SceneInfoContainer",
   "components": [
    {
     "type": "UIWidget",
     "width": 420,
     "height": 500
    }
   ],
   "children": [
    {
     "name": "BlurButton",
     "components": [
      {
       "type": "UIWidget",
       "width": 1920,
       "height": 1080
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
     "name": "OuterSprite",
     "components": [
      {
       "type": "UISprite",
       "width": 420,
       "height": 300,
       "spriteName": "WorldMap_InfoOuter"
      }
     ]
    },
    {
     "name": "InnerSideSprite",
     "components": [
      {
       "type": "UISprite",
       "width": 400,
       "height": 200,
       "spriteName": "WorldMap_InfoInner"
      }
     ]
    },
    {
     "name": "TopContainer",
     "components": [],
     "children": [
      {
       "name": "SceneNameLabel",
       "position": [
        0,
        210,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 300,
         "height": 36,
         "fontSize": 26
        }
       ]
      },
      {
       "name": "DetailButton",
       "position": [
        150,
        210,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 90,
         "height": 44,
         "spriteName": "WorldMap_Detail"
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
           "width": 80,
           "height": 30,
           "fontSize": 20,
           "text": "Detail"
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "DescLabel",
     "position": [
      0,
      170,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 380,
       "height": 60,
       "fontSize": 20
      }
     ]
    },
    {
     "name": "BuildingContainer",
     "components": [],
     "children": [
      {
       "name": "BgSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 380,
         "height": 230,
         "spriteName": "WorldMap_BuildingBg"
        }
       ]
      },
      {
       "name": "BuildingScrollView",
       "components": [
        {
         "type": "UIPanel",
         "clipping": "SoftClip",
         "clipSize": [
          380,
          230
         ]
        },
        {
         "type": "UIScrollView",
         "movement": "Vertical"
        },
        {
         "type": "UIWidget",
         "width": 380,
         "height": 230
        },
        {
         "type": "UICollider"
        }
       ],
       "children": [
        {
         "name": "Grid",
         "components": [
          {
           "type": "UIGrid",
           "arrangement": "Vertical",
           "cellWidth": 380,
           "cellHeight": 53
          }
         ]
        },
        {
         "name": "BuildingWidget",
         "components": [
          {
           "type": "UISprite",
           "width": 360,
           "height": 50,
           "spriteName": "WorldMap_BuildingItem"
          }
         ],
         "children": [
          {
           "name": "BuildingNameLabel",
           "position": [
            -50,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "width": 240,
             "height": 36,
             "fontSize": 22
            }
           ]
          },
          {
           "name": "FlyButton",
           "position": [
            130,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 90,
             "height": 44,
             "spriteName": "WorldMap_Fly"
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
               "width": 80,
               "height": 30,
               "fontSize": 20,
               "text": "Fly"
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
   ]
  },
  {
   "name": "TipContainer",
   "position": [
    0,
    -400,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 500,
     "height": 80,
     "spriteName": "WorldMap_Tip"
    }
   ],
   "children": [
    {
     "name": "TipLabel",
     "components": [
      {
       "type": "UILabel",
       "width": 480,
       "height": 60,
       "fontSize": 22,
       "text": "This pet lives in no place you can see"
      }
     ]
    }
   ]
  },
  {
   "name": "BackContainer",
   "components": [],
   "children": [
    {
     "name": "BackButton",
     "position": [
      -880,
      480,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 80,
       "height": 80,
       "spriteName": "Common_Back"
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
     "name": "WorldButton",
     "position": [
      -700,
      480,
      0
     ],
     "components": [
      {
       "type": "UISprite",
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
       "name": "BackSprite1",
       "components": [
        {
         "type": "UISprite",
         "width": 160,
         "height": 60,
         "spriteName": "WorldMap_Tab1"
        }
       ]
      },
      {
       "name": "BackSprite2",
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 160,
         "height": 60,
         "spriteName": "WorldMap_Tab2"
        }
       ]
      },
      {
       "name": "Redpoint",
       "position": [
        70,
        24,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 24,
         "height": 24,
         "spriteName": "Common_Redpoint"
        }
       ]
      }
     ]
    },
    {
     "name": "AreaButton",
     "position": [
      -520,
      480,
      0
     ],
     "components": [
      {
       "type": "UISprite",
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
       "name": "BackSprite1",
       "components": [
        {
         "type": "UISprite",
         "width": 160,
         "height": 60,
         "spriteName": "WorldMap_Tab1"
        }
       ]
      },
      {
       "name": "BackSprite2",
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 160,
         "height": 60,
         "spriteName": "WorldMap_Tab2"
        }
       ]
      },
      {
       "name": "Redpoint",
       "position": [
        70,
        24,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 24,
         "height": 24,
         "spriteName": "Common_Redpoint"
        }
       ]
      }
     ]
    }
   ]
  }
 ]
}
